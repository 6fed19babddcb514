// The update check's transfers against a plain HTTP server the test starts on 127.0.0.1
// (an address given as http:// explicitly): replies, timeouts, cut and mismatched downloads,
// cancelling, and the addresses that are refused.
#include "update/update_transfer.h"

#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"
#include "tests/update/local_http_server.h"

namespace nubra {
namespace {

using test::HttpReply;
using test::LocalHttpServer;
using test::ReadTestFile;
using test::TempFolder;

// Passed to each transfer in these tests, so that a server holding back its answer for 3000 or
// 4000 ms outlasts the client's patience.
const TransferTimeouts kQuick{500, 1000, 1};

TEST(FetchVersion, ShortSlowAndFailedRepliesCountAsNoReply) {
    LocalHttpServer server;
    server.Set("/ok", {"[NubraAppVer][Ver]4[Url]u[Fil]f[Siz]1[Last][End]"});
    server.Set("/nine", {"123456789"});
    server.Set("/long", {std::string(2000, 'x')});
    // At 13 characters this body is long enough to be usable, so the delay alone makes the fetch
    // fail; the /error body is the same for the same reason.
    server.Set("/slow", {.body = "0123456789abc", .delayMs = 3000});
    server.Set("/error", {.body = "0123456789abc", .status = 500});
    TransferState state;
    std::string text;
    EXPECT_EQ(FetchVersionText(server.Url("/ok"), text, state, kQuick), transfer::kOk);
    EXPECT_EQ(text, "[NubraAppVer][Ver]4[Url]u[Fil]f[Siz]1[Last][End]");
    EXPECT_EQ(FetchVersionText(server.Url("/long"), text, state, kQuick), transfer::kOk);
    // A reply that is too long is cut to 499 characters and still succeeds.
    EXPECT_EQ(text.size(), 499u);
    EXPECT_EQ(FetchVersionText(server.Url("/nine"), text, state, kQuick), transfer::kNoReply);
    // The server answers after 3000 ms, so ending within 2500 ms shows that the client gave up by
    // itself.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(FetchVersionText(server.Url("/slow"), text, state, kQuick), transfer::kNoReply);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
    EXPECT_EQ(FetchVersionText(server.Url("/error"), text, state, kQuick), transfer::kNoReply);
}

TEST(FetchVersion, OnlyHttpsOrAnExplicitHttpAddressIsAsked) {
    LocalHttpServer server;
    TransferState state;
    std::string text;
    for (const std::string& url : {std::string("file:///etc/passwd"), std::string("ftp://127.0.0.1/x"),
                                  "127.0.0.1:" + server.Url().substr(17) + "/x"})
        EXPECT_EQ(FetchVersionText(url, text, state, kQuick), transfer::kOpenFailed) << url;
    // Checked before the https attempt below, which does contact the server; the refused addresses
    // must not have reached it.
    EXPECT_EQ(server.Requests(), 0);
    // https to a server that speaks plain HTTP: the handshake fails, nothing is read.
    EXPECT_EQ(FetchVersionText("https" + server.Url("/x").substr(4), text, state, kQuick), transfer::kNoReply);
}

struct DownloadCase {
    const char* name;
    HttpReply reply;
    // Handed to DownloadFile separately from the reply's own length, so a case can make either one
    // disagree with the 2048 bytes of the body.
    std::uint64_t recordSize;
    int status;
};

TEST(Download, TheFileStaysOnlyWhenItsSizeMatchesTheLengthAndTheRecord) {
    const std::string body(2048, 'b');
    const DownloadCase cases[] = {
        {"good", {body}, 2048, transfer::kOk},
        {"closes after 1024 bytes", {.body = body, .cutAfter = 1024}, 2048, transfer::kSizeMismatch},
        {"content length larger than sent", {.body = body, .claimedLength = 4096}, 2048, transfer::kSizeMismatch},
        {"record says more", {body}, 4096, transfer::kSizeMismatch},
        {"record says less", {body}, 1000, transfer::kSizeMismatch},
        {"no content length", {.body = body, .contentLength = false}, 2048, transfer::kNoLength},
        {"not found", {.body = body, .status = 404}, 2048, transfer::kHttpError},
    };
    LocalHttpServer server;
    TempFolder tmp;
    for (const DownloadCase& c : cases) {
        // The index comes from the element's address, so c must stay a reference into cases; a
        // copy would give a meaningless difference.
        const std::string path = std::string("/") + std::to_string(&c - cases);
        server.Set(path, c.reply);
        const std::string target = tmp.Path("Update.bin");
        TransferState state;
        EXPECT_EQ(DownloadFile(target, server.Url(path), c.recordSize, state, kQuick), c.status) << c.name;
        // In the 404 and missing-length cases the body has the right size, so a file left behind
        // would mean that size alone was judged.
        EXPECT_EQ(std::filesystem::exists(target), c.status == transfer::kOk) << c.name;
        if (c.status == transfer::kOk) {
            EXPECT_EQ(ReadTestFile(target), body);
        }
        // The cases share one target, and a file left by a good download would make the next
        // failing case look as if it had kept its own. Removing an absent file is no error.
        std::filesystem::remove(target);
    }
}

TEST(Download, ACancelStopsItAndAStalledServerTimesOutLeavingNoFile) {
    LocalHttpServer server;
    TempFolder tmp;
    const std::string target = tmp.Path("Update.bin");
    server.Set("/stall", {.body = std::string(2048, 'b'), .bodyDelayMs = 4000});
    TransferState state;
    std::thread cancel([&state] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        state.cancel = 2;
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(DownloadFile(target, server.Url("/stall"), 2048, state, kQuick), transfer::kInterrupted);
    // Must come before the end of the test: the thread writes to state by reference, and
    // destroying an unjoined std::thread ends the program.
    cancel.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
    EXPECT_FALSE(std::filesystem::exists(target));

    // A fresh state, since the first one still carries the cancel. With nothing to interrupt it,
    // the stalled download times out and is reported as a size mismatch, not as an interruption.
    TransferState quiet;
    EXPECT_EQ(DownloadFile(target, server.Url("/stall"), 2048, quiet, kQuick), transfer::kSizeMismatch);
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_EQ(TransferStatusText(transfer::kInterrupted), "接続の中断");
    EXPECT_EQ(TransferStatusText(transfer::kSizeMismatch), "ダウンロードに失敗");
    EXPECT_EQ(TransferStatusText(transfer::kNoModule), "更新機能の読み込み失敗");
}

}  // namespace
}  // namespace nubra
