#include "foundation/http/CSimpleHttp.h"
#include "foundation/http/HttpVisit.h"
#include "tests/foundation/http/HttpFixture.h"

#include <openssl/ssl.h>

#include <csignal>

namespace billiards {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class SimpleHttp : public HttpFixture {
protected:
    void Visit(const Answer& reply) {
        answer = [=](const Request&) { return reply; };
        http.AsyncVisit(UrlOf("/p?v=a+/="));
        Serve();
    }
    void AwaitEnd() {
        WaitUntil([&] { return http.IsDone(); });
    }

    CSimpleHttp http;
};

/// Offers a self-signed certificate for "localhost"; true when the client goes on with it.
bool ShakeHandsUntrusted(const Peer& peer) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                                  EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, AsBytes("localhost").data(), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    const std::unique_ptr<SSL, decltype(&SSL_free)> session(SSL_new(context.get()), SSL_free);
    SSL_use_certificate(session.get(), certificate.get());
    SSL_use_PrivateKey(session.get(), key.get());
    SSL_set_fd(session.get(), peer.Descriptor());
    std::signal(SIGPIPE, SIG_IGN);
    return SSL_accept(session.get()) == 1;
}

TEST_F(SimpleHttp, WritesTheRequestText) {
    const std::string common = "Accept: */*\r\nAccept-Language: zh-cn\r\n"
                               "User-Agent: Mozilla/5.0 (X11; Linux x86_64)\r\nHost: localhost\r\n";
    Visit(Ok(""));
    http.Connection = ConnectionType::POST;
    Visit(Ok(""));
    EXPECT_EQ(requests.at(0).head, "GET /p?v=a+/= HTTP/1.1\r\n" + common + "Connection: close\r\n\r\n");
    EXPECT_EQ(requests.at(1).head, "POST /p?v=a+/= HTTP/1.1\r\n" + common + "Connection: close\r\n\r\n");

    http.PostData = "a=中";
    http.AsyncVisit(UrlOf("/a b\r\nX: 1"));
    const Peer peer = service.Accept();
    EXPECT_EQ(peer.ReceiveHttpHead(), "POST /a%20b%0D%0AX:%201 HTTP/1.1\r\n" + common +
                                          "Content-Length: 5\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                                          "Connection: close\r\n\r\n");
    EXPECT_EQ(AsText(peer.Receive(5)), "a=中");
}

TEST_F(SimpleHttp, ReadsPlainChunkedAndCloseDelimitedBodies) {
    const std::string large(50'000, 'x');
    const std::pair<std::string, std::string> cases[] = {
        {"HTTP/1.1 200 OK\r\ncontent-length: 4\r\n\r\nabcdefg", "abcd"},
        {"HTTP/1.0 201 Created\r\nno colon\r\n\r\nab\r\n\r\ncd", "ab\r\n\r\ncd"},
        {"HTTP/1.1 200 OK\r\ntransfer-encoding: Chunked\r\n\r\n4\r\na\r\nb\r\nA;x=1\r\n0123456789\r\n0\r\n\r\n",
         "a\r\nb0123456789"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 4\r\n", ""},
        {Ok(large), large},
    };
    for (const auto& [reply, body] : cases) {
        Visit(reply);
        EXPECT_TRUE(http.IsDone());
        EXPECT_EQ(http.Error(), "");
        EXPECT_EQ(http.Text(), body);
    }
}

TEST_F(SimpleHttp, ACutOffBodyFails) {
    const std::string chunked = "Transfer-Encoding: chunked\r\n\r\n";
    for (const std::string& rest :
         {std::string("Content-Length: 5\r\n\r\nabcd"), std::string("Content-Length: -1\r\n\r\n"),
          chunked + "5\r\nabcd", chunked + "4\r\nabcd\r\n", chunked + "2\r\nabcd\r\n0\r\n\r\n",
          chunked + "FFFFFFFFFFFFFFFF\r\nabcd\r\n"}) {
        Visit("HTTP/1.1 200 OK\r\n" + rest);
        EXPECT_THAT(http.Error(), StartsWith("CSimpleHttp Exception: ")) << rest;
        EXPECT_EQ(http.Text(), "");
    }
}

TEST_F(SimpleHttp, ABadStatusIsReportedWithoutTheQuery) {
    for (const std::string head : {"404 Not Found", "302 Found", "301 Moved\r\nLocation: http://localhost/"}) {
        Visit("HTTP/1.1 " + head + "\r\n\r\n");
        EXPECT_EQ(http.Error(),
                  "CSimpleHttp Exception: CSimpleHttp Error StatusCode " + head.substr(0, 3) + "url:" + UrlOf("/p"));
    }
}

TEST_F(SimpleHttp, FollowsRedirectsOnItsHttpDnsAddressButNotForEver) {
    const std::string moved =
        fmt::format("HTTP/1.1 302\r\nLocation: http://new.invalid:{}/q?v=1\r\n\r\n", service.Number());
    http.DplusIP = "127.0.0.1";
    answer = [&](const Request& request) { return request.Path() == "/p" ? moved : Ok("there"); };
    http.AsyncVisit(UrlOf("/p?v=1"));
    Serve();
    EXPECT_EQ(http.Text(), "there");
    EXPECT_EQ(requests.back().Host(), "127.0.0.1");

    Visit(moved);
    EXPECT_EQ(http.Error(), "CSimpleHttp Exception: too many redirects, url:" + UrlOf("/p"));
}

TEST_F(SimpleHttp, AReplyPastTheLimitFailsTheVisitEvenIfItNeverEnds) {
    const std::string head = "HTTP/1.1 200 OK\r\n\r\n";
    const std::string atTheLimit(HttpVisit::kMostResponseBytes - head.size(), 'x');
    Visit(head + atTheLimit);
    EXPECT_EQ(http.Error(), "");
    EXPECT_EQ(http.Text().size(), atTheLimit.size());

    const std::string tooLarge = "CSimpleHttp Exception: CSimpleHttp the response is larger than 4194304 bytes";
    Visit(head + atTheLimit + "x");
    EXPECT_EQ(http.Error(), tooLarge);
    const std::jthread endless([&] {
        const Peer peer = service.Accept();
        peer.ReceiveHttpHead();
        const std::string block(1 << 16, 'x');
        for (bool open = peer.Send(head); open;)
            open = peer.Send(block);
    });
    http.AsyncVisit(UrlOf("/p"));
    AwaitEnd();
    EXPECT_EQ(http.Error(), tooLarge);
    EXPECT_EQ(http.Text(), "");
}

TEST_F(SimpleHttp, AServerThatSendsNothingLeavesItNotDone) {
    Visit("");
    EXPECT_FALSE(http.IsDone());
}

TEST_F(SimpleHttp, ACancelEndsABlockedReadAndDoesNotPassOffHalfABody) {
    Visit(std::nullopt);
    unanswered.front().Send("HTTP/1.1 200 OK\r\n\r\nhalf");
    http.CancelRequest();
    AwaitEnd();
    EXPECT_THAT(http.Error(), StartsWith("CSimpleHttp Exception: "));
    EXPECT_EQ(http.Text(), "");
}

TEST_F(SimpleHttp, AConnectEndsByItsTimeOutOrByACancel) {
    const LoopbackPort silent(LoopbackPort::Mode::NeverAnswers);
    CSimpleHttp patient;
    patient.ConnectTimeOut = 600;
    patient.AsyncVisit("http://" + silent.Address());
    http.ConnectTimeOut = 1;
    http.AsyncVisit("http://" + silent.Address());
    AwaitEnd();
    EXPECT_EQ(http.Error(), "CSimpleHttp Exception: Connection TimeOut");

    EXPECT_FALSE(patient.IsDone());
    patient.CancelRequest();
    WaitUntil([&] { return patient.IsDone(); });
}

TEST_F(SimpleHttp, AnUntrustedCertificateIsRefused) {
    http.AsyncVisit(fmt::format("HTTPS://localhost:{}/p?v=secret", service.Number()));
    EXPECT_FALSE(ShakeHandsUntrusted(service.Accept()));
    AwaitEnd();
    EXPECT_THAT(http.Error(), HasSubstr("certificate"));
    EXPECT_THAT(http.Error(), Not(HasSubstr("secret")));
}

TEST_F(SimpleHttp, TheBlockingGetGivesTheBodyOrThrows) {
    const std::jthread serving([&] {
        for (const std::string& reply : {Ok("body"), std::string("HTTP/1.0 500 Broken\r\n\r\n")}) {
            const Peer peer = service.Accept();
            EXPECT_THAT(peer.ReceiveHttpHead(), HasSubstr("Content-Type: text/plain"));
            peer.Send(reply);
        }
    });
    EXPECT_EQ(AsText(CSimpleHttp::HttpGet("http://" + service.Address(), "text/plain")), "body");
    EXPECT_THROW(CSimpleHttp::HttpGet("http://" + service.Address(), "text/plain"), std::runtime_error);
}

} // namespace
} // namespace billiards
