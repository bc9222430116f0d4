#include "AdWriteGuard.h"

#include "db/AdWriteScope.h"
#include "db/DbConnectionHook.h"
#include "db/UpgradeStepScope.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSet>
#include <QVariant>

#include <cxxabi.h>
#include <dlfcn.h>
#include <elf.h>
#include <execinfo.h>
#include <fcntl.h>
// The hook that sees the rows a REPLACE overwrites (Debian builds SQLite
// with it).
#define SQLITE_ENABLE_PREUPDATE_HOOK
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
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
// ("bool std::__invoke_impl<…>(…)"), a part the compiler split off or
// specialised its clone behind ("f(int) [clone .cold]"): the name without
// them.
QString withoutReturnType(QString name)
{
    const int clone = name.indexOf(QLatin1String(" [clone "));
    if (clone > 0)
        name.truncate(clone);
    const int space = name.indexOf(QLatin1Char(' '));
    const int bracket = name.indexOf(QLatin1Char('<'));
    const int paren = name.indexOf(QLatin1Char('('));
    if (space > 0 && (bracket < 0 || space < bracket) && (paren < 0 || space < paren))
        return name.mid(space + 1);
    return name;
}

// Where the executable is loaded (0 for one that is not position
// independent): its addresses as the debug information names them.
quintptr g_base = 0;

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
    g_base = base;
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
// this program that is no query helper, and the return address in it. No
// function when that is a test's own code (its set-up, or a handler it gave
// the program). A function the compiler inlined or left by a tail call has
// no frame: its caller counts.
struct Writer
{
    const Function *function = nullptr;
    void *at = nullptr;
};

Writer writerOf()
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
            return {};
        if (isHelper(*f))
            continue;
        return isTestCode(*f) ? Writer{} : Writer{ f, frames[i] };
    }
    return {};
}

// "file:line" of an address of this program, from its debug information
// (binutils' addr2line; the innermost of the functions inlined there), ""
// when it cannot be read. Asked once per address.
QString sourceAt(quintptr address)
{
    static QMutex lock;
    static QHash<quintptr, QString> known;
    QMutexLocker locked(&lock);
    const auto found = known.constFind(address);
    if (found != known.constEnd())
        return found.value();
    static const QByteArray exe = QFile::symLinkTarget(QStringLiteral("/proc/self/exe")).toLocal8Bit();
    QString source;
    if (!exe.isEmpty() && !exe.contains('\'')) {
        const QByteArray command = "addr2line -i -e '" + exe + "' 0x" + QByteArray::number(qulonglong(address - g_base), 16)
            + " 2>/dev/null";
        if (FILE *pipe = popen(command.constData(), "r")) {
            char line[4096] = {};
            if (fgets(line, sizeof line, pipe))
                source = QString::fromLocal8Bit(line).trimmed();
            pclose(pipe);
        }
    }
    // "file:line (discriminator n)", "??:0" when unknown.
    source = source.section(QLatin1Char(' '), 0, 0);
    if (source.startsWith(QLatin1String("??")))
        source.clear();
    known.insert(address, source);
    return source;
}

// The source file a function of this program stands in: from the debug
// information, else (a local function) its symbol's file.
QString fileOf(const Function &f)
{
    const QString source = sourceAt(f.start).section(QLatin1Char(':'), 0, 0);
    return source.isEmpty() ? f.file : QDir::cleanPath(source);
}

// "function at file:line" of a write.
QString describe(const Writer &w)
{
    const Function &f = *w.function;
    QString at = sourceAt(reinterpret_cast<quintptr>(w.at) - 1);
    const int colon = at.lastIndexOf(QLatin1Char(':'));
    if (colon > 0)
        at = QDir::cleanPath(at.left(colon)) + at.mid(colon);
    if (at.isEmpty())
        at = f.file.isEmpty() ? QStringLiteral("an unknown file") : f.file;
    return f.name + QStringLiteral(" at ") + at;
}

bool excepted(const Writer &w)
{
    return AdWriteGuard::isException(fileOf(*w.function), w.function->name, UpgradeStepScope::running());
}

bool isTarget(const char *table)
{
    return table && (sqlite3_stricmp(table, "items") == 0 || sqlite3_stricmp(table, "ip_items_platforms") == 0);
}

// Notes a write refused (logged once per entry); what the hook answers.
int refuse(const char *table, const QString &action, const QString &writer)
{
    const QString entry = QStringLiteral("%1 %2: %3").arg(QLatin1String(table), action, writer);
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

// Who made a trigger: the schema pass (its own definitions, DbSchema.cpp),
// a test's own code, or the program anywhere else.
enum class Origin { Unknown, Schema, Test, Program };
struct MadeTrigger
{
    Origin origin = Origin::Unknown;
    QString by;
};
QHash<QString, MadeTrigger> g_triggers;   // by lower-case name, under g_lock

bool sameFile(const QString &path, const QString &file)
{
    if (path.isEmpty())
        return false;
    // Without debug information a local function knows only its file's name.
    if (!path.contains(QLatin1Char('/')))
        return path == file.section(QLatin1Char('/'), -1);
    return path == file || path.endsWith(QLatin1Char('/') + file);
}

void noteTrigger(const char *name)
{
    MadeTrigger made;
    const Writer w = writerOf();
    if (!w.function) {
        made.origin = Origin::Test;
    } else if (sameFile(fileOf(*w.function), QStringLiteral("src/db/DbSchema.cpp"))) {
        made.origin = Origin::Schema;
    } else {
        made.origin = Origin::Program;
        made.by = describe(w);
    }
    QMutexLocker locked(&g_lock);
    g_triggers.insert(QString::fromUtf8(name).toLower(), made);
}

bool isKnownTrigger(const QString &name)
{
    for (const AdWriteGuard::KnownTrigger &known : AdWriteGuard::knownTriggers()) {
        if (known.name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// A trigger's write of ads: only the schema's known triggers as the schema
// pass made them, and whatever a test made to stand for the world.
int judgeTrigger(const char *trigger, const char *table, int action)
{
    const QString name = QString::fromUtf8(trigger);
    MadeTrigger made;
    {
        QMutexLocker locked(&g_lock);
        made = g_triggers.value(name.toLower());
    }
    if (made.origin == Origin::Test)
        return SQLITE_OK;
    if (made.origin != Origin::Program && isKnownTrigger(name))
        return SQLITE_OK;
    const QString verb = action == SQLITE_UPDATE ? QStringLiteral("UPDATE")
        : action == SQLITE_DELETE                ? QStringLiteral("DELETE")
                                                 : QStringLiteral("INSERT");
    return refuse(table, verb,
                  QStringLiteral("the trigger %1, %2")
                      .arg(name, made.origin == Origin::Program ? QStringLiteral("made by ") + made.by
                                                                : QStringLiteral("none of the schema's known triggers")));
}

int authorize(void *, int action, const char *table, const char *, const char *, const char *trigger)
{
    if (action == SQLITE_CREATE_TRIGGER || action == SQLITE_CREATE_TEMP_TRIGGER) {
        // The first argument names the trigger.
        if (table)
            noteTrigger(table);
        return SQLITE_OK;
    }
    if ((action != SQLITE_UPDATE && action != SQLITE_DELETE && action != SQLITE_INSERT) || !isTarget(table))
        return SQLITE_OK;
    if (trigger)
        return judgeTrigger(trigger, table, action);
    // A new row; the rows a REPLACE overwrites are judged as they go.
    if (action == SQLITE_INSERT)
        return SQLITE_OK;
    if (AdWriteScope::active())
        return SQLITE_OK;
    const Writer w = writerOf();
    if (!w.function || excepted(w))
        return SQLITE_OK;
    return refuse(table, action == SQLITE_UPDATE ? QStringLiteral("UPDATE") : QStringLiteral("DELETE"), describe(w));
}

// Connections whose transaction holds a refused overwrite: rolled back at
// its commit (a hook cannot fail the statement itself).
QSet<sqlite3 *> g_poisoned;   // under g_lock

// A row deleted by the statement itself (no trigger): an explicit DELETE
// passed the authorizer; a REPLACE's overwrite of a stored row did not meet it.
void preupdate(void *, sqlite3 *db, int op, const char *, const char *table, sqlite3_int64, sqlite3_int64)
{
    if (op != SQLITE_DELETE || !isTarget(table) || sqlite3_preupdate_depth(db) != 0 || AdWriteScope::active())
        return;
    const Writer w = writerOf();
    if (!w.function || excepted(w))
        return;
    if (refuse(table, QStringLiteral("REPLACE"), describe(w)) == SQLITE_DENY) {
        QMutexLocker locked(&g_lock);
        g_poisoned.insert(db);
    }
}

int onCommit(void *db)
{
    QMutexLocker locked(&g_lock);
    return g_poisoned.remove(static_cast<sqlite3 *>(db)) ? 1 : 0;
}

void onRollback(void *db)
{
    QMutexLocker locked(&g_lock);
    g_poisoned.remove(static_cast<sqlite3 *>(db));
}

void guard(QSqlDatabase &connection)
{
    if (!connection.driver())
        return;
    const QVariant handle = connection.driver()->handle();
    if (!handle.isValid() || std::strcmp(handle.typeName(), "sqlite3*") != 0)
        return;
    sqlite3 *db = *static_cast<sqlite3 *const *>(handle.constData());
    if (!db)
        return;
    {
        QMutexLocker locked(&g_lock);
        g_poisoned.remove(db);
    }
    sqlite3_set_authorizer(db, authorize, nullptr);
    sqlite3_preupdate_hook(db, preupdate, nullptr);
    sqlite3_commit_hook(db, onCommit, db);
    sqlite3_rollback_hook(db, onRollback, db);
}

} // namespace

const QString AdWriteGuard::kStepFunction = QStringLiteral("a step of the table of steps");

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
    const QString file = QStringLiteral("src/db/DbUpgrade.cpp");
    const QString step = QStringLiteral("a schema upgrade step: runs once at start-up before any worker or window, "
                                        "on the whole table");
    static const QList<Exception> list{
        { file, kStepFunction, 2, step },
        { file, kStepFunction, 3, step },
        { file, kStepFunction, 4, step },
        { file, kStepFunction, 12, step },
        { file, kStepFunction, 14, step },
        { file, kStepFunction, 21, step },
        { file, kStepFunction, 22, step },
        { file, QStringLiteral("(anonymous namespace)::retireAccounts(Dbfunc&, QString const&, QString const&, bool)"), 19,
          step + QStringLiteral(": the platform rows of a marketplace that is gone") },
        { file, QStringLiteral("(anonymous namespace)::storeOutboxHolds(Dbfunc&)"), 32,
          step + QStringLiteral(": the outbox's holds of the earlier form into their own values") },
        { file, QStringLiteral("(anonymous namespace)::storeStockEnds(Dbfunc&)"), 35,
          step + QStringLiteral(": the stock's ends the activity list names into the stored fact beside each state") },
        { file, QStringLiteral("(anonymous namespace)::afterColumnAdded(Dbfunc&, QString const&, QString const&)"), 0,
          QStringLiteral("the schema pass: a column just added gets its first value, before any worker or window") },
        // The same, where the compiler inlined afterColumnAdded into it.
        { file, QStringLiteral("DbUpgrade::addMissingColumns(Dbfunc&, QString const&)"), 0,
          QStringLiteral("the schema pass: a column just added gets its first value, before any worker or window") },
        { QStringLiteral("src/workers/publishing/PublishedIdStore.cpp"),
          QStringLiteral("PublishedIdStore::write(Dbfunc*, PublishedId const&, QString*)"), 0,
          QStringLiteral("the id of a publication made goes into its platform row whatever holds the ad, as "
                         "AdHold::storeId writes it into items") },
    };
    return list;
}

bool AdWriteGuard::isException(const QString &file, const QString &function, int step)
{
    for (const Exception &e : exceptions()) {
        if (!sameFile(file, e.file) || (e.step != 0 && e.step != step))
            continue;
        if (e.function == kStepFunction ? e.step != 0 && isStepLambda(function) : function == e.function)
            return true;
    }
    return false;
}

// A lambda of the table of steps as the compilers name it: GCC names the
// table ("kSteps::{lambda(Dbfunc&)#3}::_FUN"), clang only numbers the
// lambda ("$_286::__invoke"); the file and the running step tie it down.
bool AdWriteGuard::isStepLambda(const QString &function)
{
    static const QString gccPrefix = QStringLiteral("(anonymous namespace)::kSteps::{lambda(");
    static const QRegularExpression clang(
        QStringLiteral("^\\(anonymous namespace\\)::\\$_\\d+::(__invoke|operator\\(\\))\\(Dbfunc&\\)"));
    return function.startsWith(gccPrefix) || clang.match(function).hasMatch();
}

QList<AdWriteGuard::KnownTrigger> AdWriteGuard::knownTriggers()
{
    const QString mark = QStringLiteral("marks the ad of a platform row written for an update (do_update): the "
                                        "consequence of that write, which passed the door");
    static const QList<KnownTrigger> list{
        { QStringLiteral("items_remove"),
          QStringLiteral("deletes the platform rows of an ad deleted, in the same statement as the delete that "
                         "passed the door") },
        { QStringLiteral("ip_items_platforms_afu"), mark },
        { QStringLiteral("ip_items_platforms_afix"), mark },
        { QStringLiteral("ip_items_platforms_afi"), mark },
        { QStringLiteral("items_af_update_1"),
          QStringLiteral("a template's count and date of its published copies, after a write of it that passed "
                         "the door") },
        { QStringLiteral("items_af_update_2"),
          QStringLiteral("an ad's sums of views and watchers, after a write of it that passed the door") },
    };
    return list;
}
