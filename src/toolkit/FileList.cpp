#include "FileList.h"

#include "DesignControls.h"
#include "MessageBox.h"

#include "core/QuotedText.h"

#include <QFile>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace esp {

// The size of a line of the list, without laying out its text where that
// cannot change what the list shows.
//
// A line narrower than the list's viewport is drawn as wide as the viewport,
// so its own width matters only when it could be wider: then it is measured
// as the standard delegate measures it. The others get the standard height,
// which every line of plain Latin-1 text in the list's font shares, and a
// width from the sum of their characters' advances, well below the viewport.
// Lines whose characters the font lacks, or beyond Latin-1, are measured.
class FileNameDelegate : public QStyledItemDelegate {
public:
    FileNameDelegate(FileList& list) : QStyledItemDelegate(&list), list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QString text = index.data(Qt::DisplayRole).toString();
        const std::optional<double> estimate = estimatedWidth(text);
        // The viewport as narrow as a vertical scroll bar can make it, less
        // the margins the standard delegate adds to the text; kerning and
        // rounding move a measured width by far less than the further margin.
        const QStyle* style = list_.style();
        const int textMargins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list_) + 1);
        const int narrowLimit = list_.viewport()->width() - 2 * list_.spacing()
                                - style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list_) - textMargins;
        if (!estimate || *estimate * 1.03 + 4 >= narrowLimit)
            return QStyledItemDelegate::sizeHint(option, index);
        if (!lineHeight_)
            lineHeight_ = QStyledItemDelegate::sizeHint(option, index).height();
        return {static_cast<int>(*estimate) + textMargins, *lineHeight_};
    }

    void fontOrStyleChanged()
    {
        lineHeight_.reset();
        advances_.reset();
    }

private:
    // Empty when a character is outside Latin-1 or missing from the font.
    std::optional<double> estimatedWidth(const QString& text) const
    {
        if (!advances_) {
            const QFontMetricsF metrics(list_.font());
            advances_.emplace();
            for (char16_t c = 0; c < 256; ++c)
                (*advances_)[c] = metrics.inFont(QChar(c)) ? metrics.horizontalAdvance(QChar(c)) : -1;
        }
        double width = 0;
        for (const QChar c : text) {
            if (c.unicode() >= 256 || (*advances_)[c.unicode()] < 0)
                return std::nullopt;
            width += (*advances_)[c.unicode()];
        }
        return width;
    }

    FileList& list_;
    mutable std::optional<int> lineHeight_;
    mutable std::optional<std::array<double, 256>> advances_;
};

FileList::FileList(std::string suffix, SuffixCase suffixCase, QWidget* parent)
    : QListWidget(parent), suffix_(std::move(suffix)), suffixCase_(suffixCase), delegate_(new FileNameDelegate(*this))
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(delegate_);
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit picked(fileNameOf(*item), PickedBy::Pointer); });
}

void FileList::setFolder(const QString& folder)
{
    if (folder != folder_)
        reported_.clear();
    folder_ = folder;
    refresh();
}

QString FileList::fileNameOf(const QListWidgetItem& line) { return line.data(Qt::UserRole).toString(); }

void FileList::refresh()
{
    // No folder, or one that cannot be read, shows no files; the user is told
    // once that the folder cannot be read, not again at each refresh.
    const Result<std::vector<std::string>> listed =
        ListFileNames(QFile::encodeName(folder_).toStdString(), suffix_, suffixCase_);
    QStringList names;
    if (!folder_.isEmpty() && listed.ok()) {
        names.reserve(static_cast<qsizetype>(listed.value().size()));
        for (const std::string& name : listed.value())
            names.append(QString::fromStdString(name));
    }
    reportUnreadable(folder_.isEmpty() || listed.ok() ? std::string() : listed.error());
    if (showsLines(names)) {
        // The same files: the lines stay, the view forgets the pick and its
        // state as the refill would make it.
        reset();
        return;
    }
    clear();
    for (const QString& name : names) {
        // A line shows the name with its control characters written out, so
        // that a line feed or a carriage return in a name never makes it look
        // like another file's (or two); the pick is the name itself.
        auto* line = new QListWidgetItem(QString::fromStdString(OneLine(name.toStdString())), this);
        line->setData(Qt::UserRole, name);
    }
}

void FileList::reportUnreadable(const std::string& problem)
{
    if (problem != reported_ && !problem.empty())
        ShowMessage(this, MessageIcon::Warning, QString::fromStdString(problem));
    reported_ = problem;
}

bool FileList::showsLines(const QStringList& names) const
{
    if (count() != names.size())
        return false;
    for (int row = 0; row < count(); ++row)
        if (fileNameOf(*item(row)) != names[row])
            return false;
    return true;
}

void FileList::keyPressEvent(QKeyEvent* event)
{
    // Sideways keys scroll a name into view; they pick nothing.
    if ((event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) && event->modifiers() == Qt::NoModifier) {
        horizontalScrollBar()->triggerAction(event->key() == Qt::Key_Left ? QAbstractSlider::SliderSingleStepSub
                                                                          : QAbstractSlider::SliderSingleStepAdd);
        event->accept();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
        emit openRequested();
        event->accept();
        return;
    }
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before && currentItem())
        emit picked(fileNameOf(*currentItem()), PickedBy::Key);
}

void FileList::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        delegate_->fontOrStyleChanged();
    QListWidget::changeEvent(event);
}

bool FileList::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QListWidget::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QListWidgetItem* line = itemAt(help->pos());
    if (line && !showsWhole(*line))
        QToolTip::showText(help->globalPos(), PlainToolTip(line->text()), viewport(), visualItemRect(line));
    else
        QToolTip::hideText();
    return true;
}

bool FileList::showsWhole(const QListWidgetItem& line) const
{
    const int left = visualItemRect(&line).left();
    return left >= 0 && left + sizeHintForIndex(indexFromItem(&line)).width() <= viewport()->width();
}

}  // namespace esp

// The meta-object code of FileList, compiled with this file.
#include "moc_FileList.cpp"
