#pragma once

#include "editor/audio_processor_editor.h"
#include "tests/support/rig.h"
#include "tests/support/virtual_display.h"
#include "tools/files.h"

namespace juce
{
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages); // how a plug-in's wrapper pumps events too
}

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

    void open()
    {
        editor.reset (rig.processor.createEditor());
        editor->setTopLeftPosition (40, 30);
        editor->addToDesktop (0);
        editor->setVisible (true);
        settle();
    }

    /** Handles what has happened so far, and waits out a tick of the editor's timer. */
    static void settle()
    {
        bool ticked = false;
        juce::Timer::callAfterDelay (70, [&] { ticked = true; });

        while (! ticked)
            if (! juce::dispatchNextMessageOnSystemQueue (true))
                juce::Thread::sleep (1);
    }

    template <typename Condition>
    static bool eventually (Condition condition)
    {
        return idleUntil (settle, condition);
    }

    void input (const std::string& commands)
    {
        display.input (commands);
        settle();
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
        input ("click 1");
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

    /** How much of an area is painted differently from an earlier picture. */
    int pixelsChanged (const juce::Image& before, juce::Rectangle<int> area)
    {
        const auto after = picture();
        int count = 0;

        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                count += before.getPixelAt (x, y) != after.getPixelAt (x, y);

        return count;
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
