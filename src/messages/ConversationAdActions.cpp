/*
 * Holds one pointer for the whole program: null until install(), replaced by each later call.
 */
#include "ConversationAdActions.h"

namespace {
ConversationAdActions *g_actions = nullptr;
}

void ConversationAdActions::install(ConversationAdActions *actions)
{
    g_actions = actions;
}

ConversationAdActions *ConversationAdActions::installed()
{
    return g_actions;
}
