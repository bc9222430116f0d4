#pragma once

#include "RelayThread.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

// One client and its server side.
struct AnswerDropPair
{
    int client = -1;
    int server = -1;
    bool answerDropped = false;   // cut the client off at the server's next answer
};

// A TCP relay on 127.0.0.1 in front of a MySQL server (its own thread, so a
// client that blocks in the driver is still served). Armed, it passes the
// client's next statement (COM_QUERY other than "SELECT 1", or
// COM_STMT_EXECUTE) on to the server, waits for the server's answer, drops
// it and cuts the client off: the server ran the statement, the client
// reads "Lost connection" (2013). The server's side stays open until the
// relay ends (or the server ends that session).
// Armed for a COMMIT, it lets every other statement through and does the
// same to the next COMMIT.
class AnswerDropRelay : public RelayThread<AnswerDropPair>
{
public:
    explicit AnswerDropRelay(int serverPort);
    ~AnswerDropRelay();
    AnswerDropRelay(const AnswerDropRelay &) = delete;
    AnswerDropRelay &operator=(const AnswerDropRelay &) = delete;

    void dropNextAnswer() { m_armed = true; }
    // After passFirst more statements, the next one is passed on and the
    // client cut off at once, before the server has answered (or even run
    // it): a connection lost while the statement may still be running there,
    // or in the middle of a transaction whose locks the server keeps.
    void cutOffAfterNextStatement(int passFirst = 0) { m_cutEarly = passFirst + 1; }
    // The same for the next COMMIT only (the statements before it pass).
    void dropNextCommit() { m_armedCommit = true; }
    // The next COMMIT never reaches the server: the client is cut off with
    // it and the server's side closed, so the server rolls the transaction
    // back while the client reads "Lost connection" all the same.
    void withholdNextCommit() { m_withheldCommit = true; }
    // While set, a new client is let in and cut off at once (a server that
    // cannot be reached); the clients already in go on.
    void refuseNewClients(bool refuse) { m_refusing = refuse; }
    // With the next answer dropped the relay lets no new client in any more
    // (the server goes out of reach with it), until refuseNewClients(false).
    void refuseNewClientsAfterTheDrop() { m_refuseAfterDrop = true; }
    // With the next answer dropped the server goes out of reach for every
    // client: those already in are cut off too (their sessions stay on the
    // server's side), and no new one is let in until refuseNewClients(false).
    void cutEveryClientAtTheDrop() { m_cutAllAtDrop = true; }
    // Statements passed on (or withheld) and then cut off so far.
    int dropped() const { return m_dropped; }

private:
    using Pair = AnswerDropPair;
    void cutOff(const Pair &pair);
    void run();

    int m_serverPort = 0;
    std::atomic_bool m_armed { false };
    std::atomic_int m_cutEarly { 0 };
    std::atomic_bool m_refusing { false };
    std::atomic_bool m_armedCommit { false };
    std::atomic_bool m_withheldCommit { false };
    std::atomic_bool m_refuseAfterDrop { false };
    std::atomic_bool m_cutAllAtDrop { false };
    bool m_cutAllPending = false;   // the relay's thread only
    std::atomic_int m_dropped { 0 };
};
