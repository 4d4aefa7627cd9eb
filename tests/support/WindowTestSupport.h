#pragma once
// Shared set-up of the window tests: the fixture library as current folder,
// recorded message boxes, and small helpers that act on the real controls as a
// user would.

#include "toolkit/FileList.h"
#include "toolkit/MessageBox.h"
#include "toolkit/ProcessEnd.h"
#include "toolkit/WindowRegistry.h"

#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace esp {

struct RecordedMessage {
    MessageIcon icon;
    QString text;
};

class WindowTestSupport {
public:
    void setUpWindowTest()
    {
        QDir::setCurrent(QStringLiteral(ESP_FIXTURES));
        // What the program remembers goes to settings of the tests' own, in a
        // fresh folder for each test, never among the user's.
        QStandardPaths::setTestModeEnabled(true);
        settingsFolder = std::make_unique<QTemporaryDir>();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder->path());
        messages.clear();
        SetMessageHandler([this](QWidget*, MessageIcon icon, const QString& text) { messages.append({icon, text}); });
        endedProgram = 0;
        SetEndProgramHandler([this] { ++endedProgram; });
    }

    void tearDownWindowTest()
    {
        DestroyAllWindows();
        SetMessageHandler({});
        SetEndProgramHandler({});
    }

    QString lastMessage() const { return messages.isEmpty() ? QString() : messages.last().text; }

    QList<RecordedMessage> messages;
    int endedProgram = 0;
    std::unique_ptr<QTemporaryDir> settingsFolder;
};

// Clicks the entry `name` of a file list as the mouse would.
inline bool ClickFile(FileList* list, const QString& name)
{
    const QList<QListWidgetItem*> items = list->findItems(name, Qt::MatchExactly);
    if (items.isEmpty())
        return false;
    list->scrollToItem(items.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
    return true;
}

// Clicks list line `position` (from 0).
inline void ClickListLine(QListWidget* list, int position)
{
    QListWidgetItem* item = list->item(position);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// Types into a text box and presses Enter there.
inline void TypeAndEnter(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

inline void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

}  // namespace esp
