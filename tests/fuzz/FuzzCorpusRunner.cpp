// The main() of a fuzz target in the ordinary build: feeds every file of the folders (or the
// files) named on the command line to the target's entry point, as libFuzzer would.
#include "FuzzTarget.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

bool feed(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Cannot read %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    const QByteArray input = file.readAll();
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(input.constData()),
                           std::size_t(input.size()));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    int fed = 0;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        QStringList paths{argument};
        if (QFileInfo(argument).isDir()) {
            paths.clear();
            QDirIterator files(argument, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (files.hasNext())
                paths.append(files.next());
        }
        for (const QString &path : paths) {
            if (!feed(path))
                return 1;
            ++fed;
        }
    }
    if (fed == 0) {
        std::fprintf(stderr, "No inputs: name the corpus folders or files\n");
        return 1;
    }
    std::printf("%d inputs read\n", fed);
    return 0;
}
