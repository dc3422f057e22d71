#include "ParallelParts.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace ParallelParts {
namespace {
// Beyond this, more threads save no time on a file of a few megabytes, and while they run they
// slow what the program does meanwhile on its other threads.
constexpr int mostParts = 4;
} // namespace

int count(qint64 size, qint64 smallestPart)
{
    const int processors = int(std::max(1u, std::thread::hardware_concurrency()));
    const qint64 parts = smallestPart > 0 ? size / smallestPart : 1;
    return int(std::clamp<qint64>(parts, 1, std::min(processors, mostParts)));
}

void run(int parts, const std::function<void(int part)> &work)
{
    std::vector<std::thread> threads;
    threads.reserve(std::size_t(std::max(0, parts - 1)));
    std::vector<int> leftOver;
    for (int part = 1; part < parts; ++part) {
        try {
            threads.emplace_back(work, part);
        } catch (const std::system_error &error) {
            qWarning("Could not start a thread, working on: %s", error.what());
            leftOver.push_back(part);
        }
    }
    if (parts > 0)
        work(0);
    for (const int part : leftOver)
        work(part);
    for (std::thread &thread : threads)
        thread.join();
}

} // namespace ParallelParts
