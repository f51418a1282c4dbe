#pragma once
// The list of recent project files, newest first, kept in "rconfig.cnf": one path a line with
// CR LF line ends. A longer hand-written list is kept whole; adding a new path to a list of
// five or more drops only its sixth entry. Paths are compared exactly (Linux file names are
// case-sensitive).
#include <QString>
#include <QStringList>

namespace vm::shell {

class RecentFiles {
public:
    // The file the list lives in: $VM_CONFIG_DIR/rconfig.cnf when that variable is set, else
    // rconfig.cnf in the user's configuration folder ($XDG_CONFIG_HOME/vaultmason, by default
    // ~/.config/vaultmason); empty when there is no such folder (the list is then not kept).
    static QString DefaultFile();

    explicit RecentFiles(QString file = DefaultFile()) : file_(std::move(file)) {}

    // Reads the list; a missing or unreadable file, or something other than a regular file in
    // its place (never opened), gives an empty list.
    void Load();
    // Puts path at the front (moving it there when listed) and stores the list. Returns false
    // when the file could not be written; the list in memory is changed either way.
    bool Add(const QString& path);

    const QStringList& Entries() const { return entries_; }
    const QString& File() const { return file_; }

private:
    bool Store() const;

    QString file_;
    QStringList entries_;
};

}  // namespace vm::shell
