#pragma once
// The one "open" question the ratio window asks: which spectrum file to read.
// A file dialog for spectra (CSV and text files), starting in the folder of
// the last answer. Tests install a handler that answers instead, so nothing
// blocks.

#include <QString>

#include <functional>

class QWidget;

namespace esp {

// The path chosen, or an empty string when the user cancelled.
QString AskSpectrumFile(QWidget* parent);

using SpectrumFileHandler = std::function<QString(QWidget* parent)>;

// Replaces the real dialog; an empty handler restores it.
void SetSpectrumFileHandler(SpectrumFileHandler handler);

}  // namespace esp
