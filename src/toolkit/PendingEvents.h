#pragma once
// The single processing of pending window events that a few long actions make.

#include <QCoreApplication>

namespace esp {

inline void ProcessPendingEvents() { QCoreApplication::processEvents(); }

}  // namespace esp
