// The description rule language: the input up to the first NUL byte is the
// rule text, the rest the description it works on.
#include "FuzzSupport.h"
#include "TextRules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    const int split = bytes.indexOf('\0');
    const QString rules = QString::fromUtf8(split < 0 ? bytes : bytes.left(split));
    QString description = split < 0 ? QString() : QString::fromUtf8(bytes.mid(split + 1));
    const TextRules compiled(rules);
    compiled.apply(description, QStringLiteral("4711"));
    compiled.applyReplace2(description, QStringLiteral("4711"));
    return 0;
}
