// The category files (and the relay's category reply of the same form):
// a failure always comes with a German reason and no categories, a file
// that must hold entries holds some, and what was read is written back
// as a file that reads to the same categories.
#include "FuzzSupport.h"
#include "categories/CategoryTreeText.h"

#include <QJsonArray>

FUZZ_FULL_ALLOCATION_STACKS()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = fuzzText(data, size);
    for (const bool requireEntries : { false, true }) {
        QJsonArray topLevel { 1 };
        QString error = QStringLiteral("stale");
        const bool ok = CategoryTreeText::parse(text, &topLevel, &error, requireEntries);
        if (ok != error.isEmpty() || (!ok && !topLevel.isEmpty()) || (ok && requireEntries && topLevel.isEmpty()))
            __builtin_trap();
        if (!ok)
            continue;
        QJsonArray again;
        if (!CategoryTreeText::parse(CategoryTreeText::compose(topLevel), &again) || again != topLevel)
            __builtin_trap();
    }
    return 0;
}
