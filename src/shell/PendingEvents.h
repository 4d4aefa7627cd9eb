#pragma once
// The single processing of pending window events that a few long actions make.

#include <QCoreApplication>

inline void ProcessPendingEvents() { QCoreApplication::processEvents(); }
