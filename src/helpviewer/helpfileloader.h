#pragma once

#include <QString>

namespace corvanta::help {

// The outcome of looking at a help file before QtHelp is allowed near it.
struct HelpFileCheck
{
    enum class Status { Ok, Missing, NotAFile, Empty, Unreadable, Invalid };

    Status status = Status::Invalid;
    QString message;       // what the viewer tells the user when status is not Ok
    QString namespaceName; // the file's help namespace when status is Ok

    bool ok() const { return status == Status::Ok; }
};

// Decides whether a file is a help file the viewer can show. A help file is a compressed
// Qt help file (an SQLite database); anything else -- missing, a folder, empty, cut short,
// random bytes -- is turned away with a plain message, without writing anything beside it.
class HelpFileLoader
{
public:
    // Checks the file in place, reading it only.
    static HelpFileCheck check(const QString &path);

    // Copies the file into workDir (a private temporary folder) and checks the copy, so that
    // QtHelp only ever opens the copy. Messages name the original path.
    static HelpFileCheck loadCopy(const QString &path, const QString &copyPath);

private:
    static HelpFileCheck checkFileEntry(const QString &path);
    static HelpFileCheck checkDatabase(const QString &databasePath, const QString &shownPath);
};

} // namespace corvanta::help
