# A thin front for the CMake presets. Each command installs the Debian 12 packages that it finds missing.
#
#   make run            play a loop through the plug-in with its window open (ARGS="--preset FILE --in FILE ...")
#   make test           the Linux tests: in release, under ASan with UBSan, and the threading ones under TSan
#   make test-windows   the Windows plug-in, under Wine
#   make dist           dist/linux/Tarrow.so and dist/windows-x86/Tarrow.dll
#   make bench          what the chain and the window cost
#   make tables         remake the wave and fuzz tables
#   make clean

JOBS ?= $(shell nproc)

# $(call build,PRESET,TARGETS)
define build
	@test -f build/$(1)/build.ninja || cmake --preset $(1)
	cmake --build build/$(1) --parallel $(JOBS) --target $(2)
endef

.PHONY: run test test-windows dist bench tables clean
.NOTPARALLEL:

run:
	@scripts/install-packages build
	$(call build,release,Tarrow_VST tarrow_host)
	build/release/tarrow_host build/release/Tarrow.so $(ARGS)

test:
	@scripts/install-packages build test
	$(call build,release,all)
	ctest --preset release --parallel $(JOBS)
	$(call build,asan,all)
	ctest --preset asan --parallel $(JOBS)
	$(call build,tsan,thread_tests)
	ctest --preset tsan

test-windows: dist
	@scripts/install-packages test wine
	$(call build,windows,tarrow_host save_dialog_trials)
	$(call build,release,windows_tests)
	xvfb-run --auto-servernum scripts/prepare-wine build/wine
	ctest --preset windows

dist:
	@scripts/install-packages build windows
	$(call build,release,Tarrow_VST)
	cmake --install build/release --strip --prefix dist/linux
	$(call build,windows,Tarrow_VST)
	cmake --install build/windows --strip --prefix dist/windows-x86

bench:
	@scripts/install-packages build
	$(call build,release,tarrow_bench)
	build/release/bench/tarrow_bench $(ARGS)

tables:
	@scripts/install-packages build
	$(call build,release,table_generator)
	build/release/tools/table_generator/table_generator processor/chain/tables

clean:
	rm -rf build dist
