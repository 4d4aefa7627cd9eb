#pragma once
// Each window exists at most once. Window<W>() creates it on first reference
// (its constructor is the window's Load) and returns it afterwards; a window
// closed through its frame is deleted, so the next reference creates it anew.
// Hiding a window keeps it.

#include <QPointer>
#include <QWidget>

void RegisterWindow(QWidget* window);

// Deletes every window still alive, e.g. between tests.
void DestroyAllWindows();

template <typename W>
QPointer<W>& WindowSlot()
{
    static QPointer<W> slot;
    return slot;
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
    }
    return *slot;
}

// Shows a window; one that is visible already only comes to the front.
void ShowWindow(QWidget& window);
