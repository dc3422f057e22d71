// Not a test: a writer for tst_BreakLog to kill. It saves a history of one break to the file
// named by its argument and stops for good at the moment Qt renames its temporary file into
// place, after printing that file's path, so the test can send SIGKILL in mid-save.
#include "BreakLog.h"

#include <cstdio>
#include <unistd.h>

extern "C" int rename(const char *from, const char *)
{
    std::printf("%s\n", from);
    std::fflush(stdout);
    for (;;)
        pause();
}

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    const BreakSession session{
        QUuid::createUuid(), Date(790000000), Date(790000300), QStringLiteral("breath"), 300, true};
    return BreakLog::save({session}, QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
