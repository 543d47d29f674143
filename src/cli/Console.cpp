/*
 * Writes UTF-8 through C stdio and flushes after each write, so lines written to standard output
 * and standard error appear in call order. Each text line gets a newline only when it lacks one.
 */
#include "cli/Console.h"

#include <QJsonDocument>

#include <cstdio>

namespace Console {

namespace {

void Write(FILE* stream, const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

QByteArray Line(const QString& text) {
    QByteArray bytes = text.toUtf8();
    if (!bytes.endsWith('\n'))
        bytes += '\n';
    return bytes;
}

} // namespace

void Out(const QString& text) {
    Write(stdout, Line(text));
}

void Err(const QString& text) {
    Write(stderr, Line(text));
}

void Json(const QJsonObject& document) {
    Write(stdout, QJsonDocument(document).toJson(QJsonDocument::Indented));
}

} // namespace Console
