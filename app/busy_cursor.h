#pragma once
// The wait cursor over the program's windows while a step takes a while:
// a picture read, a mesh made or written.

#include <QCursor>
#include <QGuiApplication>
#include <Qt>

namespace veldrake {

// The wait cursor for as long as it lives.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace veldrake
