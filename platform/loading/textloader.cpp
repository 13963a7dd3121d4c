/*
 * Keeps the last document as bytes and as UTF-8 text and emits both.
 */
#include "textloader.h"

bool TextLoader::deliver(const QByteArray &data, QString *)
{
    m_data = data;
    m_text = QString::fromUtf8(data);
    emit loaded(m_data, m_text);
    return true;
}

void TextLoader::clear()
{
    m_data = QByteArray();
    m_text = QString();
}
