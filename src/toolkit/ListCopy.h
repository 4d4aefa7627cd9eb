#pragma once
// The table lists hand their lines to a spreadsheet or a report: Ctrl+C, or
// Copy in the list's context menu, puts the selected lines on the clipboard,
// or every line when none is selected, as tab-separated columns under a
// header line. Shift and Ctrl select several lines, with the mouse or the
// keys.

#include <QString>
#include <QStringList>

#include <functional>

class QListWidget;

namespace esp {

// The header's column names, asked for at each copy.
using ListColumns = std::function<QStringList()>;

void AllowCopyingLines(QListWidget& list, ListColumns columns);

// The same with the text a copy puts on the clipboard given, at each copy, by
// `text` (which may read the list's selection).
void AllowCopying(QListWidget& list, std::function<QString()> text);

// What a copy puts on the clipboard: the header, then one line a list line,
// its blank-separated figures joined by tabs; every line ends with "\n".
QString TabSeparatedLines(const QListWidget& list, const QStringList& columns);

}  // namespace esp
