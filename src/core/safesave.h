// Saving a file the user asked for without ever losing the one already there. The bytes go
// into a temporary file beside the target (QSaveFile, unbuffered, so that no write error
// hides in a buffer flushed at the end), every write is checked, the file is flushed to the
// disk and its size checked, and only then is it renamed over the target. A save that fails
// removes its temporary file, leaves the target as it was (or absent, as it was) and says
// why in words for the user. Where the folder cannot be written but the file could, nothing
// is written: writing over the file in place could lose it.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace corvanta {

struct SaveResult
{
    bool saved = false;
    QString reason;  // why not, a sentence for the user ("The disk is full."); empty when saved
    bool oldFileKept = false;  // not saved, and a file was there: it is as it was
};

SaveResult saveFile(const QString &path, QByteArrayView bytes);

// The sentence for a system error number met while saving: "The disk is full.", "You
// cannot write in this folder.", ...
QString saveFailureReason(int error);

}  // namespace corvanta
