#include "recent_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "project/binio.h"
#include "project/user_dirs.h"

namespace vm::shell {

namespace {
constexpr int kKept = 5;
}

QString RecentFiles::DefaultFile() { return QString::fromStdString(FileInFolder(UserConfigDir(), "rconfig.cnf")); }

void RecentFiles::Load() {
    entries_.clear();
    std::optional<std::string> bytes;
    try {
        bytes = ReadOwnFile(QFile::encodeName(file_).toStdString());
    } catch (const FileError&) {
        return;
    }
    if (!bytes) return;
    const QString text = QString::fromUtf8(bytes->data(), qsizetype(bytes->size()));
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (!line.isEmpty()) entries_ << line;
    }
}

bool RecentFiles::Add(const QString& path) {
    const int at = int(entries_.indexOf(path));
    if (at >= 0) {
        entries_.move(at, 0);
    } else {
        entries_.prepend(path);
        if (entries_.size() > kKept) entries_.removeAt(kKept);
    }
    return Store();
}

bool RecentFiles::Store() const {
    if (file_.isEmpty()) return false;  // no settings folder
    QDir().mkpath(QFileInfo(file_).absolutePath());
    QSaveFile f(file_);
    if (!f.open(QIODevice::WriteOnly)) return false;
    QByteArray bytes;
    for (const QString& e : entries_) bytes += e.toUtf8() + "\r\n";
    f.write(bytes);
    return f.commit();
}

}  // namespace vm::shell
