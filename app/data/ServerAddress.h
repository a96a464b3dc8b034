#pragma once

#include <QString>
#include <optional>

// Where a database on a PostgreSQL server is: the address as PostgreSQL's own tools write it,
// postgresql://user[:password]@host[:port]/database. A host that starts with "/" (written
// %2F) is the folder of the server's Unix socket. A missing password is looked up in
// ~/.pgpass by the driver, as the server's own tools do. The address may end in libpq's
// ?sslmode=require&sslrootcert=FILE.
struct ServerAddress
{
    QString user;
    QString password;
    QString host;
    int port = 5432;
    QString database;
    // libpq's: whether the connection must be encrypted ("require"), and checked against the
    // certificate of the authority that signed the server's ("verify-ca", "verify-full").
    QString sslMode;
    QString sslRootCert;

    // Whether the connection may only be made encrypted.
    bool encrypted() const;

    // Nothing when the text is not such an address.
    static std::optional<ServerAddress> parse(const QString& text);
    static bool isServerAddress(const QString& text);
    // The address again, without the password: what the status bar and messages show.
    QString display() const;
    // The address with the password, to connect with.
    QString text() const;
};
