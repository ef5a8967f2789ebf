// The floor a batch is measured against: the same picture files read, and
// nothing else, on as many threads as the batch command uses, in one
// process. Prints the pictures read per second; bench/batch_speed.sh runs it
// beside `veldrake-cli --output-dir`.
//
//   veldrake-decode-bench PICTURE...

#include "files/picture_file.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

int main(int argc, char *argv[])
{
    const QCoreApplication app(argc, argv);
    const QStringList files = QCoreApplication::arguments().mid(1);
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: veldrake-decode-bench PICTURE...\n");
        return 2;
    }
    const int total = static_cast<int>(files.size());
    std::atomic<int> next{0};
    std::atomic<int> failed{0};
    const auto work = [&] {
        for (int i = next++; i < total; i = next++) {
            if (!veldrake::LoadPicture(files[i]).ok())
                ++failed;
        }
    };
    // The batch command's own count of workers.
    const int workers = std::clamp(QThread::idealThreadCount(), 1, total);
    QElapsedTimer clock;
    clock.start();
    {
        std::vector<std::jthread> threads;
        for (int w = 1; w < workers; ++w)
            threads.emplace_back(work);
        work();
    }
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    if (failed > 0) {
        std::fprintf(stderr, "%d of %d pictures could not be read\n", failed.load(), total);
        return 1;
    }
    std::printf("%.0f\n", total / seconds);
    return 0;
}
