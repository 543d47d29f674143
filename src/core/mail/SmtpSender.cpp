/*
 * Delivers one prepared message to one recipient through a libcurl easy handle that is made fresh
 * for each Send. Send sets up the handle from the stored account, feeds the message in through
 * ReadUpload from an Upload cursor and polls the stop flag through Progress. GlobalInit runs
 * libcurl's global setup once per process.
 */
#include "core/mail/SmtpSender.h"

#include <curl/curl.h>

#include <cstring>
#include <memory>
#include <mutex>

namespace {

constexpr long ConnectSeconds = 20;
constexpr long TransferSeconds = 120;

// A read cursor over the message, where At counts the bytes already handed to libcurl.
struct Upload {
    const QByteArray* Data;
    qsizetype At = 0;
};

size_t ReadUpload(char* buffer, size_t size, size_t count, void* user) {
    auto* upload = static_cast<Upload*>(user);
    const size_t room = size * count;
    // Returning 0 once At reaches the end tells libcurl the upload is over. For example, a
    // 1000-byte message read in 640-byte chunks gives 640, then 360, then 0.
    const size_t left = static_cast<size_t>(upload->Data->size() - upload->At);
    const size_t n = std::min(room, left);
    std::memcpy(buffer, upload->Data->constData() + upload->At, n);
    upload->At += static_cast<qsizetype>(n);
    return n;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* stop = static_cast<const std::atomic_bool*>(user);
    // A nonzero return makes libcurl abort the transfer, and a null flag never aborts it.
    return stop && stop->load() ? 1 : 0;
}

void GlobalInit() {
    static std::once_flag once;
    // call_once keeps concurrent first calls from running curl_global_init twice.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

SmtpSender::SmtpSender(const SendMailInfo& account, const QString& caFile)
    : account_(account), caFile_(caFile) {}

QByteArray SmtpSender::Url() const {
    const char* scheme = account_.Security == MailSecurity::Smtps ? "smtps://" : "smtp://";
    return scheme + account_.SendServerAddr.trimmed().toUtf8() + ":" +
           QByteArray::number(account_.SendServerPort);
}

QString SmtpSender::Send(const QString& to, const QByteArray& message,
                         const std::atomic_bool* stop) const {
    GlobalInit();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl)
        return QStringLiteral("libcurl");
    CURL* c = curl.get();
    char error[CURL_ERROR_SIZE] = {};
    const QByteArray url = Url();
    const QByteArray user = account_.MailUserName.toUtf8();
    const QByteArray pass = account_.MailPass.toUtf8();
    const QByteArray from = "<" + account_.MailAddr.trimmed().toUtf8() + ">";
    const QByteArray rcpt = "<" + to.toUtf8() + ">";
    const QByteArray ca = caFile_.toLocal8Bit();
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> rcpts(
        curl_slist_append(nullptr, rcpt.constData()), curl_slist_free_all);
    Upload upload{&message};

    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    // NOSIGNAL keeps libcurl from using signals for its timeouts, which matters off the main
    // thread.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(c, CURLOPT_USE_SSL,
                     account_.Security == MailSecurity::None ? static_cast<long>(CURLUSESSL_NONE)
                                                             : static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!ca.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
    // Without a user name, no login is attempted.
    if (!user.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, pass.constData());
    }
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpts.get());
    curl_easy_setopt(c, CURLOPT_READFUNCTION, ReadUpload);
    curl_easy_setopt(c, CURLOPT_READDATA, &upload);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(message.size()));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, TransferSeconds);
    // libcurl calls the progress callback only when NOPROGRESS is off.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, const_cast<std::atomic_bool*>(stop));

    const CURLcode result = curl_easy_perform(c);
    if (result == CURLE_OK)
        return {};
    // The error buffer holds libcurl's detailed message when it wrote one; otherwise the generic
    // text for the result code is used.
    return QString::fromUtf8(error[0] ? error : curl_easy_strerror(result));
}
