/*
 * Encodes the text and leaves the file handling to replaceFile.
 */
#include "TextFiles.h"

#include "FileReplace.h"

bool writeTextFile(const QString &path, const QString &text)
{
    return replaceFile(path, text.toUtf8());
}
