#include "MidActionEvents.h"

namespace {
// The window's thread only: actions and their progress run there.
thread_local int t_depth = 0;
} // namespace

MidActionEvents::Scope::Scope()
{
    ++t_depth;
}

MidActionEvents::Scope::~Scope()
{
    --t_depth;
}

bool MidActionEvents::active()
{
    return t_depth > 0;
}
