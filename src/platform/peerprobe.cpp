// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/peerprobe.h"

#include <QByteArray>
#include <QRegularExpression>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <bit>
#include <cstddef>
#include <cstring>

namespace morvel {

namespace {

using Clock = std::chrono::steady_clock;

// The X11 and D-Bus protocols both let the client name its byte order with this letter, so the
// numbers after it can be written just as they lie in memory.
constexpr char hostByteOrder = std::endian::native == std::endian::little ? 'l' : 'B';

// Owns one stream socket and closes it when it goes. It cannot be copied, or two objects would
// close the same descriptor.
class Connection {
public:
    // A Unix socket at a path, or with `abstract` in the abstract namespace; not connected when
    // nothing listens there.
    Connection(const QByteArray& name, bool abstract) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // An abstract name begins with a zero byte. The address is zeroed, so starting one byte
        // later is enough.
        const std::size_t offset = abstract ? 1 : 0;
        // A name must leave at least one byte of the field unused, which keeps a zero after a
        // path. A name that is empty or too long leaves the object unconnected.
        if (name.isEmpty() || offset + name.size() >= sizeof(address.sun_path))
            return;
        std::memcpy(address.sun_path + offset, name.constData(), name.size());
        // Only the bytes in use are counted, since in an abstract name any zeros after it would be
        // part of the name.
        const auto length =
            static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + name.size());
        m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_socket >= 0 &&
            ::connect(m_socket, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
            ::close(m_socket);
            m_socket = -1;
        }
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        if (m_socket >= 0)
            ::close(m_socket);
    }

    bool isConnected() const { return m_socket >= 0; }

    bool send(const QByteArray& bytes) const {
        // Without the flag, writing to a peer that has hung up would raise a signal that ends the
        // program. A write cut short counts as a failure.
        return ::send(m_socket, bytes.constData(), bytes.size(), MSG_NOSIGNAL) == bytes.size();
    }

    // Whether the peer says something, or hangs up, before the deadline.
    bool speaksBefore(Clock::time_point deadline) const {
        // A deadline already past gives a negative number, which poll would take as a wait without
        // end, so it becomes 0.
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
        pollfd watched{m_socket, POLLIN, 0};
        return ::poll(&watched, 1, static_cast<int>(std::max<long long>(left, 0))) > 0;
    }

    // What the peer says before the deadline, added to `heard`; false once it hangs up.
    bool hear(QByteArray& heard, Clock::time_point deadline) const {
        // Waiting first keeps recv from blocking beyond the deadline. Running out of time gives
        // false too, and `heard` then stays as it was.
        if (!speaksBefore(deadline))
            return false;
        char buffer[4096];
        const ssize_t count = ::recv(m_socket, buffer, sizeof buffer, 0);
        if (count <= 0)
            return false;
        heard.append(buffer, count);
        return true;
    }

private:
    int m_socket = -1;
};

// False only for a peer that took the greeting and then stayed silent. Where nothing listens or
// the greeting cannot be sent there is nothing to wait for, and that counts as an answer.
bool answers(const Connection& connection, const QByteArray& greeting, milliseconds wait) {
    return !connection.isConnected() || !connection.send(greeting) ||
           connection.speaksBefore(Clock::now() + wait);
}

template <typename Number> void append(QByteArray& bytes, Number number) {
    bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
}

// The Unix socket of a D-Bus address: its first unix entry's path or abstract name.
std::optional<std::pair<QByteArray, bool>> busSocket(const QString& address) {
    // In "unix:path=/run/bus,guid=12" the key is path and the value /run/bus, which ends at the
    // comma. Escapes are decoded only after this split, so an escaped comma stays in the value.
    static const QRegularExpression key(QStringLiteral("(?:^|,)(path|abstract)=([^,]*)"));
    for (const QString& entry : address.split(QLatin1Char(';'))) {
        if (!entry.startsWith(QLatin1String("unix:")))
            continue;
        const QRegularExpressionMatch match = key.match(entry.mid(5));
        if (match.hasMatch())
            return std::pair{QByteArray::fromPercentEncoding(match.captured(2).toUtf8()),
                             match.captured(1) == QLatin1String("abstract")};
    }
    return std::nullopt;
}

QByteArray busGreeting() {
    // The length is given because the text starts with a zero byte, at which it would otherwise
    // end. The user id goes as the hex of its decimal digits: 1000 becomes 31303030.
    return QByteArray("\0AUTH EXTERNAL ", 15) + QByteArray::number(getuid()).toHex() + "\r\n";
}

// D-Bus's wire format, as far as a method call without arguments and its string reply need it.
class BusMessage {
public:
    static QByteArray methodCall(quint32 serial, const QByteArray& destination,
                                 const QByteArray& path, const QByteArray& interface,
                                 const QByteArray& member) {
        BusMessage message;
        // Byte order, message type 1 for a method call, no flags, protocol version 1.
        message.m_bytes.append(hostByteOrder).append('\1').append('\0').append('\1');
        message.number(0); // no body
        message.number(serial);
        message.number(0); // the header fields' length, set below
        message.field(1, 'o', path);
        message.field(2, 's', interface);
        message.field(3, 's', member);
        message.field(6, 's', destination);
        // Taken before the last padding, which the protocol does not count in this length. The 16
        // bytes taken off are the fixed start of the header.
        const auto fieldsLength = static_cast<quint32>(message.m_bytes.size() - 16);
        std::memcpy(message.m_bytes.data() + 12, &fieldsLength, sizeof fieldsLength);
        message.align(8);
        return message.m_bytes;
    }

private:
    // Positions count from the start of the message, which is where the bytes begin.
    void align(qsizetype boundary) {
        while (m_bytes.size() % boundary != 0)
            m_bytes.append('\0');
    }
    void number(quint32 value) {
        align(4);
        append(m_bytes, value);
    }
    // A code, the signature of a single type, then the text with its length. The length leaves out
    // the closing zero: "Hello" is written as 5 and takes six bytes.
    void field(char code, char type, const QByteArray& value) {
        align(8);
        m_bytes.append(code).append('\1').append(type).append('\0');
        number(static_cast<quint32>(value.size()));
        m_bytes.append(value).append('\0');
    }

    QByteArray m_bytes;
};

// Keeps a reference, so the bytes must outlive the reader.
class BusReader {
public:
    explicit BusReader(const QByteArray& bytes)
        : m_bytes(bytes) {}

    // The string that the first reply to `serial` in the bytes carries, if they hold all of it.
    std::optional<QString> stringReplyTo(quint32 serial) {
        qsizetype start = 0;
        while (m_bytes.size() - start >= 16 && m_bytes[start] == hostByteOrder) {
            const quint32 bodyLength = numberAt(start + 4);
            const quint32 fieldsLength = numberAt(start + 12);
            // The header is padded to a multiple of 8 before the body: with 61 bytes of fields, 16
            // + 61 = 77 becomes 80.
            const qsizetype bodyStart = start + roundUp(16 + qsizetype(fieldsLength), 8);
            // The message has not fully arrived. The caller adds more bytes and reads again from
            // the start.
            if (m_bytes.size() < bodyStart + qsizetype(bodyLength))
                return std::nullopt;
            // Type 2 is a method's return, so signals, errors and replies to other calls are
            // passed over. Even an empty string takes 5 bytes, four for its length and one for the
            // closing zero.
            if (m_bytes[start + 1] == 2 && replySerial(start, fieldsLength) == serial &&
                bodyLength >= 5) {
                const quint32 length = numberAt(bodyStart);
                if (length + 5 <= bodyLength)
                    return QString::fromUtf8(m_bytes.mid(bodyStart + 4, length));
            }
            start = bodyStart + bodyLength;
        }
        return std::nullopt;
    }

private:
    static qsizetype roundUp(qsizetype value, qsizetype boundary) {
        return (value + boundary - 1) / boundary * boundary;
    }
    quint32 numberAt(qsizetype at) const {
        quint32 value = 0;
        std::memcpy(&value, m_bytes.constData() + at, sizeof value);
        return value;
    }
    // Walks the header fields until it meets code 5, which holds the serial of the call being
    // answered.
    std::optional<quint32> replySerial(qsizetype start, quint32 fieldsLength) const {
        const qsizetype end = start + 16 + fieldsLength;
        qsizetype at = start + 16;
        while (at + 4 <= end) {
            const char code = m_bytes[at];
            const char type = m_bytes[at + 2];
            // Skips the code and the three bytes of a one-letter signature. Alignment is reckoned
            // from the message's start, as that need not lie at a multiple of 8 in the bytes.
            at = start + roundUp(at + 4 - start, 4);
            if (type == 'u' && code == 5)
                return numberAt(at);
            if (type == 'u')
                at += 4;
            else if (type == 's' || type == 'o')
                at += 4 + numberAt(at) + 1;
            else if (type == 'g')
                at += 1 + static_cast<unsigned char>(m_bytes[at]) + 1;
            else
                return std::nullopt;
            at = start + roundUp(at - start, 8);
        }
        return std::nullopt;
    }

    const QByteArray& m_bytes;
};

} // namespace

bool xServerAnswers(const QString& display, milliseconds wait) {
    static const QRegularExpression local(QStringLiteral(R"(^(?:unix)?:(\d+)(?:\.\d+)?$)"));
    const QRegularExpressionMatch match = local.match(display);
    // Only a display on this machine is probed, such as ":0" or "unix:0.1". Any other name counts
    // as answering.
    if (!match.hasMatch())
        return true;
    const QByteArray socket = "/tmp/.X11-unix/X" + match.captured(1).toLatin1();
    QByteArray greeting;
    greeting.append(hostByteOrder).append('\0');
    for (const quint16 field : {11, 0, 0, 0, 0}) // protocol 11.0, no authorisation
        append(greeting, field);
    const Connection abstract(socket, true);
    // Once the abstract socket connects, its answer is final; the socket file is tried only where
    // nothing listens there.
    if (abstract.isConnected())
        return answers(abstract, greeting, wait);
    return answers(Connection(socket, false), greeting, wait);
}

bool waylandCompositorAnswers(const QString& display, const QString& runtimeDirectory,
                              milliseconds wait) {
    const QString name = display.isEmpty() ? QStringLiteral("wayland-0") : display;
    const QString path =
        name.startsWith(QLatin1Char('/')) ? name : runtimeDirectory + QLatin1Char('/') + name;
    QByteArray sync; // wl_display.sync(new callback 2)
    // Object 1 is the display. The second word holds the size, 12 bytes, in its upper half and
    // request number 0 in its lower. A compositor replies to this request without needing any
    // other first.
    for (const quint32 word : {1U, 12U << 16U, 2U})
        append(sync, word);
    return answers(Connection(path.toLocal8Bit(), false), sync, wait);
}

bool busAnswers(const QString& address, milliseconds wait) {
    const auto socket = busSocket(address);
    return !socket || answers(Connection(socket->first, socket->second), busGreeting(), wait);
}

std::optional<QString> accessibilityBusAddress(const QString& sessionAddress, milliseconds wait) {
    const auto socket = busSocket(sessionAddress);
    if (!socket)
        return std::nullopt;
    const Connection bus(socket->first, socket->second);
    // One deadline covers the whole exchange, not each step.
    const Clock::time_point deadline = Clock::now() + wait;
    QByteArray heard;
    if (!bus.isConnected() || !bus.send(busGreeting()))
        return std::nullopt;
    while (!heard.contains("\r\n")) {
        if (!bus.hear(heard, deadline))
            return std::nullopt;
    }
    if (!heard.startsWith("OK "))
        return std::nullopt;
    // The reader expects a message to start at the first byte, so the login line must go.
    heard.clear();
    // A bus wants Hello before any other call. Both calls are sent at once, and serial 2 picks out
    // the reply that carries the address.
    if (!bus.send("BEGIN\r\n" +
                  BusMessage::methodCall(1, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                         "org.freedesktop.DBus", "Hello") +
                  BusMessage::methodCall(2, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                                         "GetAddress")))
        return std::nullopt;
    while (bus.hear(heard, deadline)) {
        if (std::optional<QString> address = BusReader(heard).stringReplyTo(2))
            return address;
    }
    return std::nullopt;
}

} // namespace morvel
