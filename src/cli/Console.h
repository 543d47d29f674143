#pragma once

#include <QJsonObject>
#include <QString>

// What the command line prints: UTF-8 text on standard output and standard
// error, each line ended, and JSON documents for scripts.
namespace Console {

void Out(const QString& text);
void Err(const QString& text);
// The document, indented, on standard output.
void Json(const QJsonObject& document);

} // namespace Console
