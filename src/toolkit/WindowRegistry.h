#pragma once
// Each window exists at most once. Window<W>() creates it on first reference
// (its constructor is the window's Load) and returns it afterwards; a window
// closed through its frame is deleted, so the next reference creates it anew.
// Hiding a window keeps it. Every window shows its tool tips whichever window
// is active.

#include <QPointer>
#include <QWidget>

#include <functional>

namespace esp {

void RegisterWindow(QWidget* window);

// Deletes every window still alive, e.g. between tests.
void DestroyAllWindows();

template <typename W>
QPointer<W>& WindowSlot()
{
    static QPointer<W> slot;
    return slot;
}

// What runs on every new window of type W right after its constructor: how a
// higher layer connects a window's requests (its signals) to windows that the
// window's own layer does not know.
template <typename W>
std::function<void(W&)>& CreationHook()
{
    static std::function<void(W&)> hook;
    return hook;
}

template <typename W>
void WhenCreated(std::function<void(W&)> hook)
{
    CreationHook<W>() = std::move(hook);
}

template <typename W>
W* ExistingWindow()
{
    return WindowSlot<W>().data();
}

template <typename W>
W& Window()
{
    QPointer<W>& slot = WindowSlot<W>();
    if (!slot) {
        W* window = new W();
        window->setAttribute(Qt::WA_DeleteOnClose);
        slot = window;
        RegisterWindow(window);
        if (CreationHook<W>())
            CreationHook<W>()(*window);
    }
    return *slot;
}

// Shows a window; one that is visible already only comes to the front.
void ShowWindow(QWidget& window);

// Shows a window beside the one in use, which keeps the focus: a chart window
// that follows a calculator must not take the keys away from it.
void ShowBeside(QWidget& window);

}  // namespace esp
