#pragma once

#include <QObject>

// The chat client of the community. Held by value in the main window and
// built before anything else; the connection to the chat server arrives with
// the community subsystem.
class Community : public QObject
{
    Q_OBJECT

public:
    explicit Community(QObject *parent = nullptr);
    ~Community() override;
};
