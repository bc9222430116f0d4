// main() of a test folder's executable (see TestEntry.h). CTest starts it
// through a hard link named after the test ("test_adops_clipboard"), whose
// name selects the class; started as "test_adops" the first argument does
// ("test_adops clipboard -v2"); "test_adops -list" lists the classes.
#include "AdWriteGuard.h"
#include "TestEntry.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

std::map<std::string, kvtest::TestMain> &registry()
{
    static std::map<std::string, kvtest::TestMain> tests;
    return tests;
}

std::string baseName(const char *path)
{
    const char *slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

bool endsWith(const std::string &text, const std::string &tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

void listTests(std::FILE *out)
{
    for (const auto &entry : registry())
        std::fprintf(out, "%s\n", entry.first.c_str());
}

} // namespace

bool kvtest::registerTest(const char *sourceFile, TestMain main)
{
    std::string name = baseName(sourceFile);
    if (name.compare(0, 4, "tst_") == 0)
        name.erase(0, 4);
    if (endsWith(name, ".cpp"))
        name.erase(name.size() - 4);
    registry()[name] = main;
    return true;
}

int main(int argc, char *argv[])
{
    // The program's own name ends in "_<class>" when started through a test's link;
    // the longest match wins ("mainwindow_queued" before "queued").
    const std::string program = baseName(argv[0]);
    const std::pair<const std::string, kvtest::TestMain> *found = nullptr;
    for (const auto &entry : registry()) {
        if (endsWith(program, "_" + entry.first) && (!found || entry.first.size() > found->first.size()))
            found = &entry;
    }
    std::vector<char *> args(argv, argv + argc);
    if (!found && argc > 1) {
        if (std::strcmp(argv[1], "-list") == 0) {
            listTests(stdout);
            return 0;
        }
        const auto it = registry().find(argv[1]);
        if (it != registry().end()) {
            found = &*it;
            args.erase(args.begin() + 1);
        }
    }
    if (!found) {
        std::fprintf(stderr, "%s: name a test class (the first argument or the program's name):\n", argv[0]);
        listTests(stderr);
        return 2;
    }
    args.push_back(nullptr);
    // Before any test opens a connection.
    AdWriteGuard::install();
    return found->second(int(args.size()) - 1, args.data());
}
