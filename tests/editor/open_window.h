#pragma once

#include "editor/audio_processor_editor.h"
#include "tests/editor/message_loop.h"
#include "tests/support/rig.h"
#include "tests/support/virtual_display.h"
#include "tools/files.h"

template <typename Type, typename Predicate>
Type* findInside (juce::Component& parent, Predicate matches)
{
    for (auto* child : parent.getChildren())
    {
        if (auto* candidate = dynamic_cast<Type*> (child); candidate != nullptr && matches (*candidate))
            return candidate;

        if (auto* deeper = findInside<Type> (*child, matches))
            return deeper;
    }

    return nullptr;
}

template <typename Type>
Type* findInside (juce::Component& parent)
{
    return findInside<Type> (parent, [] (Type&) { return true; });
}

/** The real editor on a display without OpenGL, worked with a real mouse and keyboard. */
class OpenWindow : public testing::Test
{
protected:
    OpenWindow() { open(); }

    /** On the desktop, or inside a host's window. */
    void open (void* hostsWindow = nullptr)
    {
        editor.reset (rig.processor.createEditor());
        editor->setTopLeftPosition (40, 30);
        editor->addToDesktop (0, hostsWindow);
        editor->setVisible (true);
        handleEvents();
    }

    /** Lets the editor and the splash have a tick, and paints what they ask for. */
    void tick()
    {
        letTimersFire (33);
        handleEvents();

        if (editor != nullptr)
            editor->getPeer()->performAnyPendingRepaintsNow();
    }

    template <typename Condition>
    bool eventually (Condition condition)
    {
        return idleUntil ([this] { tick(); }, condition);
    }

    /** The components have had the events when it returns. What follows a tick has still to be waited for. */
    void input (const std::string& commands)
    {
        display.input (commands);
        handleEvents();
    }

    void pointAt (juce::Rectangle<int> onScreen)
    {
        input ("mousemove " + std::to_string (onScreen.getCentreX()) + " " + std::to_string (onScreen.getCentreY()));
    }

    void pointAt (const juce::Component& target) { pointAt (target.getScreenBounds()); }

    template <typename Target>
    void click (const Target& target)
    {
        pointAt (target);
        input ("mousedown 1 mouseup 1");
    }

    /** A busy machine can draw two clicks too far apart, so it tries until the knob has moved. */
    void doubleClick (hvSlider& target)
    {
        pointAt (target);

        EXPECT_TRUE (idleUntil ([&] { input ("mousedown 1 mouseup 1 mousedown 1 mouseup 1"); },
                                [&, before = target.getValue()] { return target.getValue() != before; }));
    }

    hvSlider& knob (int id)
    {
        return *findInside<hvSlider> (*editor, [=] (auto& k) { return k.parameterIndex == id; });
    }
    hvPresetButton& button (int role)
    {
        return *findInside<hvPresetButton> (*editor, [=] (auto& b) { return b.role == role; });
    }

    /** A menu or a dialog. */
    juce::Component* otherWindow() const
    {
        auto& desktop = juce::Desktop::getInstance();

        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* window = desktop.getComponent (i);
                window != editor.get() && window->getHeight() > 50 && window->isVisible())
                return window;

        return nullptr;
    }

    static int pixelsDiffering (const juce::Image& one, const juce::Image& other, juce::Rectangle<int> area)
    {
        int count = 0;

        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                count += one.getPixelAt (x, y) != other.getPixelAt (x, y);

        return count;
    }

    /** How much of an area is painted differently from an earlier picture. */
    int pixelsChanged (const juce::Image& before, juce::Rectangle<int> area)
    {
        return pixelsDiffering (before, picture(), area);
    }

    juce::Image picture() { return editor->createComponentSnapshot (editor->getLocalBounds()); }

    static std::string addUserPreset (const std::string& fileName, const std::string& title, const std::string& mix)
    {
        const auto path = std::filesystem::path (userPresetFolder()) / fileName;
        std::filesystem::create_directories (path.parent_path());
        writeFile (path, presetWithMix (title, mix));
        return path;
    }

    const VirtualDisplay display { VirtualDisplay::OpenGL::missing };
    const PrivatePath path;
    const juce::ScopedJuceInitialiser_GUI gui;
    Rig rig;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
};
