#include "AdWriteGuard.h"

#include "db/AdWriteScope.h"
#include "db/DbConnectionHook.h"

#include <QDebug>
#include <QMutex>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <cxxabi.h>
#include <dlfcn.h>
#include <elf.h>
#include <execinfo.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

enum class Mode { Refuse, Log };
Mode g_mode = Mode::Refuse;

QMutex g_lock;
QStringList g_found;

// A function of this program, from the executable's own symbol table (which,
// unlike the exported symbols, names lambdas and functions of anonymous
// namespaces too); local ones know the source file they come from.
struct Function
{
    quintptr start = 0;
    quintptr size = 0;
    QString name;
    QString file;   // the source file of a local symbol ("" for a global one)
};

// A demangled function template carries its return type in front
// ("bool std::__invoke_impl<…>(…)"): the name without it.
QString withoutReturnType(const QString &name)
{
    const int space = name.indexOf(QLatin1Char(' '));
    const int bracket = name.indexOf(QLatin1Char('<'));
    const int paren = name.indexOf(QLatin1Char('('));
    if (space > 0 && (bracket < 0 || space < bracket) && (paren < 0 || space < paren))
        return name.mid(space + 1);
    return name;
}

std::vector<Function> readSymbols()
{
    std::vector<Function> functions;
    Dl_info own{};
    if (!dladdr(reinterpret_cast<void *>(&readSymbols), &own))
        return functions;
    const int fd = ::open("/proc/self/exe", O_RDONLY);
    if (fd < 0)
        return functions;
    struct stat st {};
    void *map = fstat(fd, &st) == 0 ? mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0) : MAP_FAILED;
    ::close(fd);
    if (map == MAP_FAILED)
        return functions;
    const auto *bytes = static_cast<const unsigned char *>(map);
    const auto *header = reinterpret_cast<const Elf64_Ehdr *>(bytes);
    const quintptr base = header->e_type == ET_DYN ? reinterpret_cast<quintptr>(own.dli_fbase) : 0;
    const auto *sections = reinterpret_cast<const Elf64_Shdr *>(bytes + header->e_shoff);
    for (int i = 0; i < header->e_shnum; ++i) {
        if (sections[i].sh_type != SHT_SYMTAB)
            continue;
        const char *names = reinterpret_cast<const char *>(bytes + sections[sections[i].sh_link].sh_offset);
        const auto *symbols = reinterpret_cast<const Elf64_Sym *>(bytes + sections[i].sh_offset);
        const size_t count = sections[i].sh_size / sizeof(Elf64_Sym);
        QString file;
        for (size_t k = 0; k < count; ++k) {
            const Elf64_Sym &symbol = symbols[k];
            if (ELF64_ST_TYPE(symbol.st_info) == STT_FILE) {
                file = QString::fromLatin1(names + symbol.st_name);
                continue;
            }
            if (ELF64_ST_TYPE(symbol.st_info) != STT_FUNC || symbol.st_value == 0)
                continue;
            int status = 0;
            char *demangled = abi::__cxa_demangle(names + symbol.st_name, nullptr, nullptr, &status);
            functions.push_back({ base + symbol.st_value, symbol.st_size,
                                  withoutReturnType(QString::fromLatin1(status == 0 && demangled
                                                                            ? demangled
                                                                            : names + symbol.st_name)),
                                  ELF64_ST_BIND(symbol.st_info) == STB_LOCAL ? file : QString() });
            std::free(demangled);
        }
    }
    munmap(map, size_t(st.st_size));
    std::sort(functions.begin(), functions.end(),
              [](const Function &a, const Function &b) { return a.start < b.start; });
    return functions;
}

// The function a return address lies in; null outside this program.
const Function *functionAt(void *returnAddress)
{
    static const std::vector<Function> functions = readSymbols();
    const quintptr address = reinterpret_cast<quintptr>(returnAddress) - 1;
    auto it = std::upper_bound(functions.begin(), functions.end(), address,
                               [](quintptr a, const Function &f) { return a < f.start; });
    if (it == functions.begin())
        return nullptr;
    --it;
    return address < it->start + qMax<quintptr>(it->size, 1) ? &*it : nullptr;
}

bool startsWithAny(const QString &name, std::initializer_list<const char *> prefixes)
{
    for (const char *prefix : prefixes) {
        if (name.startsWith(QLatin1String(prefix)))
            return true;
    }
    return false;
}

// The query helpers every writer goes through, and what the guard, the
// libraries' templates and a sanitizer's runtime (linked into the test
// program, its interceptors named "__interceptor_…") add to the stack.
bool isHelper(const Function &f)
{
    return startsWithAny(f.name, { "Dbfunc::", "FolderSql::", "ListerSql::", "EditorSql::", "BatchInsert", "std::",
                                   "QtPrivate::", "QFunctorSlotObject", "QMetaObject", "QObject::", "QSql", "QVariant",
                                   "QList", "QVector", "QHash", "QMap", "sqlite3", "AdWriteGuard", "__interceptor_",
                                   "__asan", "__sanitizer", "__ubsan", "__lsan", "__interception", "backtrace" })
        || f.file == QLatin1String("AdWriteGuard.cpp");
}

// Code of the tests and their support: a test class (Test..., Tst...),
// the test runner, the fakes and fixtures, or a local function of a test's
// source file (its lambdas, helpers of its anonymous namespace).
bool isTestCode(const Function &f)
{
    static const QStringList support = QString::fromLatin1(KV_SUPPORT_SOURCES).split(QLatin1Char(','));
    if (!f.file.isEmpty() && (f.file.startsWith(QLatin1String("tst_")) || support.contains(f.file)))
        return true;
    // A class of the support folder, named as its file (its inline functions
    // carry no source file when the compiler keeps them out of line).
    static const QStringList supportClasses = [] {
        QStringList classes;
        for (const QString &name : support)
            classes << name.section(QLatin1Char('.'), 0, 0) + QStringLiteral("::");
        classes.removeDuplicates();
        return classes;
    }();
    for (const QString &prefix : supportClasses) {
        if (f.name.startsWith(prefix))
            return true;
    }
    return startsWithAny(f.name, { "Test", "Tst", "tst_", "kvtest::", "DbTestEngine", "Fake", "ScriptedApi", "QueryPlan::",
                                   "_start" })
        || f.name.contains(QLatin1String("Fixture")) || f.name == QLatin1String("main");
}

// The function of the program that made the write: the innermost frame of
// this program that is no query helper. Null when that is a test's own
// code (its set-up, or a handler it gave the program). A function the
// compiler inlined or left by a tail call has no frame: its caller counts.
const Function *writerOf()
{
    void *frames[64];
    const int count = backtrace(frames, 64);
    for (int i = 0; i < count; ++i) {
        const Function *f = functionAt(frames[i]);
        if (!f)
            continue;
        // A handler the test gave the program, called through
        // std::function: the test's lambda is named inside the invoker.
        static const QRegularExpression testCallable(QStringLiteral("[<(, ](Test|Tst|tst_)\\w*::"));
        if (f->name.startsWith(QLatin1String("std::")) && testCallable.match(f->name).hasMatch())
            return nullptr;
        if (isHelper(*f))
            continue;
        return isTestCode(*f) ? nullptr : f;
    }
    return nullptr;
}

bool isException(const Function &writer)
{
    for (const AdWriteGuard::Exception &e : AdWriteGuard::exceptions()) {
        if (writer.name.startsWith(e.writer))
            return true;
    }
    return false;
}

int authorize(void *, int action, const char *table, const char *, const char *, const char *trigger)
{
    if ((action != SQLITE_UPDATE && action != SQLITE_DELETE) || trigger || !table)
        return SQLITE_OK;
    if (sqlite3_stricmp(table, "items") != 0 && sqlite3_stricmp(table, "ip_items_platforms") != 0)
        return SQLITE_OK;
    if (AdWriteScope::active())
        return SQLITE_OK;
    const Function *found = writerOf();
    if (!found || isException(*found))
        return SQLITE_OK;
    const QString writer = found->file.isEmpty() ? found->name : found->name + QStringLiteral(" (") + found->file + QLatin1Char(')');
    const QString entry = QStringLiteral("%1 %2: %3")
                              .arg(QLatin1String(table),
                                   action == SQLITE_UPDATE ? QStringLiteral("UPDATE") : QStringLiteral("DELETE"),
                                   writer);
    bool first = false;
    {
        QMutexLocker locked(&g_lock);
        first = !g_found.contains(entry);
        if (first)
            g_found << entry;
    }
    if (first)
        qWarning().noquote() << "Write of ads outside the door" << (g_mode == Mode::Refuse ? "refused:" : "named:")
                             << entry;
    return g_mode == Mode::Refuse ? SQLITE_DENY : SQLITE_OK;
}

void guard(QSqlDatabase &connection)
{
    if (!connection.driver())
        return;
    const QVariant handle = connection.driver()->handle();
    if (!handle.isValid() || std::strcmp(handle.typeName(), "sqlite3*") != 0)
        return;
    if (sqlite3 *db = *static_cast<sqlite3 *const *>(handle.constData()))
        sqlite3_set_authorizer(db, authorize, nullptr);
}

} // namespace

void AdWriteGuard::install()
{
    const QByteArray mode = qgetenv("KV_DOOR_GUARD");
    if (mode == "off")
        return;
    g_mode = mode == "log" ? Mode::Log : Mode::Refuse;
    DbConnectionHook::set(guard);
}

QStringList AdWriteGuard::found()
{
    QMutexLocker locked(&g_lock);
    return g_found;
}

void AdWriteGuard::clearFound()
{
    QMutexLocker locked(&g_lock);
    g_found.clear();
}

QList<AdWriteGuard::Exception> AdWriteGuard::exceptions()
{
    const QString upgrade = QStringLiteral("a schema upgrade: runs at start-up before any worker or window, on the "
                                           "whole table");
    static const QList<Exception> list{
        { QStringLiteral("DbUpgrade::"), upgrade },
        // The upgrade's steps, local to its source file.
        { QStringLiteral("(anonymous namespace)::kSteps"), upgrade },
        { QStringLiteral("(anonymous namespace)::afterColumnAdded"), upgrade },
        { QStringLiteral("(anonymous namespace)::retireAccounts"), upgrade },
        { QStringLiteral("(anonymous namespace)::storeOutboxHolds"), upgrade },
        { QStringLiteral("PublishedIdStore::write"),
          QStringLiteral("the id of a publication made goes into its platform row whatever holds the ad, as "
                         "AdHold::storeId writes it into items") },
    };
    return list;
}
