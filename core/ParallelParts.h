#pragma once

#include <QtGlobal>
#include <functional>

/// Work on a long file that splits into independent parts, spread over the processors.
namespace ParallelParts {

/// Into how many parts of at least `smallestPart` bytes `size` bytes split: one per processor at
/// most, and never more than a few, so that a short file is handled whole on the calling thread.
int count(qint64 size, qint64 smallestPart);

/// Runs work(0) to work(parts - 1), each on a thread of its own but the first, which runs on the
/// calling thread, and returns once all have finished. A part whose thread cannot be started
/// runs on the calling thread too.
void run(int parts, const std::function<void(int part)> &work);

} // namespace ParallelParts
