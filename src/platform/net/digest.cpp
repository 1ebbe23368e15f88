/*
 * Makes hexadecimal text from a SHA-1 digest or from random bytes.
 */
#include "platform/net/digest.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace tessavo {

std::string sha1Hex(std::string_view bytes) {
    // The length is passed along, so zero bytes within the data are hashed too.
    const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return QCryptographicHash::hash(view, QCryptographicHash::Sha1).toHex().toStdString();
}

std::string randomHex(std::size_t bytes) {
    QByteArray random(static_cast<qsizetype>(bytes), Qt::Uninitialized);
    // Each draw gives 32 bits, of which the low eight are kept.
    for (char& byte : random) byte = static_cast<char>(QRandomGenerator::system()->generate());
    return random.toHex().toStdString();
}

}  // namespace tessavo
