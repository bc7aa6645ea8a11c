// What the benchmarks on the Qt front end share.
#pragma once

#include <QEventLoop>
#include <QTimer>

namespace bench {

// Runs Qt's event loop for ms milliseconds.
inline void run_for(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace bench
