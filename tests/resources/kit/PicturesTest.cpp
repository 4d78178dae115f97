/*
 * Tests how avatars, downloaded files and user icons get their pictures, against a real HTTP
 * server on the local machine. The server runs on its own thread and counts the pictures it is
 * asked for, while the test steps the world until a widget shows something or a listener is
 * called. A picture's width equals the number in its address, so the width tells which address was
 * really fetched. Tests that depend on age move the clock instead of waiting.
 */
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/platform/WebRequest.h"
#include "engine/ui/Image.h"
#include "foundation/dispatch/BaseHandleMsgDispatcher.h"
#include "foundation/dispatch/InsideMsgUtil.h"
#include "foundation/util/Tools.h"
#include "resources/avatars/HeadIcon.h"
#include "resources/avatars/HeadIcon_Manage.h"
#include "resources/images/UIUserIcon.h"
#include "tests/resources/kit/KitFixture.h"

#include <filesystem>
#include <httplib.h>
#include <set>

namespace billiards {
namespace {

/// Serves "/7" as a picture seven pixels wide, and "/text" as no picture.
class Pictures : public KitFixture {
public:
    /// Bounds only a hang.
    static constexpr double kPatienceSeconds = 30;

    Pictures() {
        // This handler runs on a server thread, hence the atomic counter. A path such as
        // "/missing" doesn't match the pattern, so it fails without being counted.
        m_server.Get(R"(/(\d+|text))", [this](const httplib::Request& request, httplib::Response& response) {
            ++fetches;
            const std::string name = request.matches[1];
            response.body = name == "text" ? name : std::string(AsText(Bitmap(std::stoi(name), 1).EncodePng()));
        });
        // The port is bound before the thread starts, so Address can use m_port at once. Letting
        // the system choose a free port avoids clashes between test runs.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::jthread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running())
            std::this_thread::yield();
        LoadAtlas("common_ui", {"TS_lob_grxx_xgtx_tx_00", "TS_lob_grxx_xgtx_tx_012", "DG_grxx_tx_101", "empty_seat",
                                "pvn_tx_show_0", "pvn_tx_show_1"});
        // The process keeps the first folder that it is given.
        Tools::SetCacheResPath(folder.Path() + "data/");
    }
    // Stopping the server makes listen_after_bind return. m_thread is declared last and so
    // destroyed first, and its join would wait forever if the server were still listening.
    ~Pictures() override { m_server.stop(); }

    std::string Address(std::string_view name) const { return fmt::format("http://127.0.0.1:{}/{}", m_port, name); }

    // Steps of a microsecond keep the world's time almost still while real time passes for the
    // network. A timeout is reported as a failure but leaves only this function; the test goes on
    // with its next line.
    void StepUntil(const std::function<bool()>& done) {
        for (const Stopwatch watch; !done(); std::this_thread::yield()) {
            ASSERT_LT(watch.Seconds(), kPatienceSeconds);
            world.Step(1e-6);
        }
    }

    /// Runs no frame.
    static void WaitUntil(const std::function<bool()>& done) {
        for (const Stopwatch watch; !done(); std::this_thread::yield())
            ASSERT_LT(watch.Seconds(), kPatienceSeconds);
    }
    // Lists the ids of the process's threads, which Linux shows as folder names. The set is
    // sorted, as std::ranges::includes needs.
    static std::set<std::string> Threads() {
        std::set<std::string> threads;
        for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task"))
            threads.insert(thread.path().filename());
        return threads;
    }

    /// A built-in sprite's name, or a downloaded picture's width.
    static std::string Shown(const Handle<Component>& widget) {
        const auto& sprite = widget->GetNode().GetComponentInChildren<Image>(true)->GetSprite();
        if (!sprite)
            return {};
        return sprite->Name().empty() ? std::to_string(sprite->GetTexture()->Width()) : sprite->Name();
    }

    std::atomic<int> fetches = 0;

private:
    httplib::Server m_server;
    int m_port = 0;
    std::jthread m_thread;
};

class Avatars : public Pictures {
public:
    // The node is built inactive, so loading has to work without the widget being on screen.
    Handle<HeadIcon> Widget(int userId, const std::string& address) {
        const auto node =
            Build(R"({"active": false, "HeadIcon": {}, "children": [{"name": "ImgHeadIcon", "Image": {}}]})");
        const auto icon = node->GetComponent<HeadIcon>();
        icon->SetHeadIconInfo(userId, address);
        return icon;
    }
    // Waits for whichever sprite comes first, so it relies on the icon staying blank until the
    // outcome is known.
    std::string Show(int userId, const std::string& address) {
        const auto icon = Widget(userId, address);
        StepUntil([&] { return !Shown(icon).empty(); });
        return Shown(icon);
    }
    void ChangeScene() {
        world.AddScene("Next", [] {});
        world.LoadScene("Next");
        world.Step(0);
    }
};

TEST_F(Avatars, ABuiltInOneStandsInForWhateverIsNoPictureOnTheWeb) {
    EXPECT_EQ(Show(1, "12"), "TS_lob_grxx_xgtx_tx_012");
    EXPECT_EQ(Show(2, "99"), "DG_grxx_tx_101");
    // This is a sound picture, so it would show up as "3" if a local path were ever opened as an
    // avatar.
    const std::string privateFile = folder.Path() + "private.png";
    ReplaceFile(privateFile, Bitmap(3, 3).EncodePng());
    // A new user for each address keeps a picture stored for an earlier one from answering.
    int userId = 3;
    for (const std::string& address :
         {std::string("abcdefghij"), Address("missing"), Address("text"), "file://" + privateFile, privateFile})
        EXPECT_EQ(Show(userId++, address), "TS_lob_grxx_xgtx_tx_00") << address;
}

TEST_F(Avatars, APictureWithMoreSidesThanAnyShownIsRefusedBeforeItIsUnpacked) {
    EXPECT_EQ(Show(1, Address("2048")), "2048");
    EXPECT_EQ(Show(2, Address("2049")), "TS_lob_grxx_xgtx_tx_00");
    const std::string file = folder.Path() + "wide.png";
    // The limit holds for local files too: 2048 gives a sprite, while 8192 gives none and counts
    // as 0.
    for (const int width : {2048, 8192}) {
        ReplaceFile(file, Bitmap(width, 1).EncodePng());
        const auto sprite = UIRawImageDownLoad::GetSprite(file);
        EXPECT_EQ(sprite ? sprite->Size().x : 0, width == 2048 ? 2048 : 0) << width;
    }
}

// Within a scene the user's picture is kept even when the address changes. After a scene change
// the disk copy serves for the same address and also for the built-in number "12". Only another
// web address causes the second fetch.
TEST_F(Avatars, MemoryServesTheSceneAndTheDiskServesUntilTheAddressChanges) {
    EXPECT_EQ(Show(1, Address("7")), "7");
    EXPECT_EQ(Show(1, Address("8")), "7");
    for (const std::string& address : {Address("7"), std::string("12")}) {
        ChangeScene();
        EXPECT_EQ(Show(1, address), "7");
    }
    EXPECT_EQ(fetches, 1);
    ChangeScene();
    EXPECT_EQ(Show(1, Address("8")), "8");
    EXPECT_EQ(AsText(*ReadFile(folder.Path() + "data/Kinet_HeadIcon/headicon_1_url.dat")), Address("8"));

    ChangeScene();
    const auto cleared = Widget(1, Address("8"));
    cleared->ClearHeadIcon("empty_seat");
    world.Run(0.1);
    EXPECT_EQ(Shown(cleared), "empty_seat");

    ReplaceFile(folder.Path() + "data/Kinet_HeadIcon/headicon_1.dat", AsBytes("damaged"));
    EXPECT_EQ(Show(1, Address("8")), "TS_lob_grxx_xgtx_tx_00");
}

// Abandons three requests before a frame has run: by giving the widget another user, by clearing
// it and by destroying its node. Showing a fifth user's picture then leaves time for a late answer
// to do damage.
TEST_F(Avatars, AnAbandonedDownloadIsNeitherShownNorStored) {
    const auto reused = Widget(1, Address("7"));
    reused->SetHeadIconInfo(2, "12");
    const auto cleared = Widget(3, Address("8"));
    cleared->ClearHeadIcon("empty_seat");
    Widget(4, Address("9"))->GetNode().DestroyNow();

    EXPECT_EQ(Show(5, Address("6")), "6");
    EXPECT_EQ(Shown(reused), "TS_lob_grxx_xgtx_tx_012");
    EXPECT_EQ(Shown(cleared), "empty_seat");
    // A picture stored for user 2 would win over the built-in number, so this shows that none was
    // stored. Of the four web addresses only two reached the server.
    EXPECT_EQ(Show(2, "12"), "TS_lob_grxx_xgtx_tx_012");
    EXPECT_EQ(fetches, 2);
}

// The first request is sent alone; the three that queue up behind it share the second fetch. While
// their callbacks run, b withdraws request 3, which is c, so the loop over the waiting requests
// must bear a removal.
TEST_F(Avatars, WaitingRequestsShareAFetchAndACallbackMayWithdrawALaterOne) {
    HeadIcon_Manage& downloader = HeadIcon_Manage::GetInstance();
    std::string order;
    for (const char name : {'a', 'b', 'c', 'd'}) {
        downloader.DownLoadHeadIconByNet(Address("7"), [&, name](const auto&, ByteView) {
            order += name;
            if (name == 'b')
                downloader.RemoveDownLoad(3);
        });
    }
    StepUntil([&] { return order.ends_with('d'); });
    EXPECT_EQ(order, "abd");
    EXPECT_EQ(fetches, 2);
}

struct FileListener : Object, IUIRawImageDownLoadInterface {
    void CallBackRawImageDownLoad(int result, const std::string& path, const std::string& error) override {
        results.push_back(result);
        // Exactly one of the two is filled: the path on success, the error on failure.
        EXPECT_NE(path.empty(), error.empty());
    }
    std::vector<int> results;
};

TEST_F(Pictures, AFileIsFetchedOnceInItsLifetimeAndOutlivesAFailedFetch) {
    const auto loader = UIRawImageDownLoad::Create(folder.Path() + "cache", 60);
    // Asks twice for the same file, the second time with the address of a picture one pixel wide.
    // Both listeners must hear the same result, and a width of 1 would betray that the second
    // address was fetched. Returns the width, or 0 for a failure.
    const auto download = [&](std::string_view name) {
        FileListener first, second;
        loader->Download("file", Address(name), &first);
        loader->Download("file", Address("1"), &second);
        StepUntil([&] { return !second.results.empty(); });
        EXPECT_EQ(first.results, second.results);
        return first.results.at(0) ? 0 : UIRawImageDownLoad::GetSprite(folder.Path() + "cache/file")->Size().x;
    };
    EXPECT_EQ(download("missing"), 0);
    EXPECT_EQ(download("7?token=secret"), 7);
    // The lifetime is 60 minutes. After 59 the file is served without a fetch, and at 61 it is
    // stale. The failed fetch then leaves the old file in use, and the next request replaces it.
    Clock::SetUtcSeconds(Clock::UtcSeconds() + 59 * 60);
    EXPECT_EQ(download("8"), 7);
    Clock::SetUtcSeconds(Clock::UtcSeconds() + 2 * 60);
    EXPECT_EQ(download("missing"), 7);
    EXPECT_EQ(download("8"), 8);
    EXPECT_EQ(fetches, 2);
    EXPECT_FALSE(log.Contains("secret"));
}

TEST_F(Pictures, ARequestThatJoinsAFetchSharesItsEndHoweverSoonThatComes) {
    const auto loader = UIRawImageDownLoad::Create(folder.Path() + "cache", 60);
    // Once the server has answered, all of its threads are there.
    WebRequest(Address("missing")).WaitUntilDone();
    // Holds the downloader, just after it has sent a request, until the fetch is over, as on a fast network. The fetch
    // runs on a thread of its own, which ends with it.
    std::set<std::string> threadsBefore;
    // The hook runs inside the downloader's own log call, so waiting here holds it at that point.
    // The wait ends when every thread now alive was already there before the request.
    const Log::Hook answerAtOnce = Log::AddHook([&](const LogEntry& entry) {
        if (entry.message.starts_with("DownLoad="))
            WaitUntil([&] { return std::ranges::includes(threadsBefore, Threads()); });
    });
    for (const std::string name : {"a", "b", "c"}) {
        FileListener first, second;
        threadsBefore = Threads();
        loader->Download(name, Address("missing"), &first);
        loader->Download(name, Address("1"), &second);
        StepUntil([&] { return !second.results.empty(); });
        // Address "1" would have succeeded on its own, so a failure for both listeners, with no
        // picture served, proves that the second joined the first.
        EXPECT_THAT(first.results, testing::ElementsAre(IUIRawImageDownLoadInterface::kFileFailed)) << name;
        EXPECT_EQ(second.results, first.results) << name;
    }
    EXPECT_EQ(fetches, 0);
}

struct AddressDesk : IHandleMsgDispatcher {
    void HandleMsgDispatcher(int, ByteView) override {}
    void HandleInteralMsgDispatcher(const std::string& message, const MsgContent& content) override {
        if (message == "getUserUrl")
            askedFor.push_back(content.Get<UIUserIcon::UrlRequest>().userId);
    }
    const std::string& GetKey() const override { return key; }

    std::string key = "lobby";
    std::vector<int> askedFor;
};

TEST_F(Pictures, AUserIconAsksForAnAddressUnlessOneWasRecordedInTheLastTwoDays) {
    const auto desk = std::make_shared<AddressDesk>();
    InsideMsgUtil::RegisterHandleMsgDispatcher(desk);
    // This must equal the desk's key, or the requests for addresses won't reach it.
    UIUserIcon::HttpDispatcherKey = [] { return "lobby"; };
    UISpriteAtlas::AddSpriteAtlas("common_ui", 2);
    const auto icon = Build(R"({"Image": {}, "UIUserIcon": {}})")->GetComponent<UIUserIcon>();

    // User 0 gets the built-in sprite with no request. User 5 has no recorded address and no
    // sprite 99, so the icon falls back to sprite 0 and asks the desk.
    icon->SetUserIcon(0, "", 1, {40, 40});
    EXPECT_EQ(Shown(icon), "pvn_tx_show_1");
    icon->SetUserIcon(5, "", 99, {40, 40});
    EXPECT_EQ(Shown(icon), "pvn_tx_show_0");

    UIUserIcon::SetUserIcon(5, Address("7"));
    // 46 hours is within two days, so the recorded address is used and the desk isn't asked again.
    // The 4 hours added below make 50, which is past the limit, and a second request follows.
    Clock::SetUtcSeconds(Clock::UtcSeconds() + 46 * 3600);
    icon->SetUserIcon(5, "", 1, {50, 50});
    StepUntil([&] { return Shown(icon) == "7"; });
    EXPECT_EQ(icon->GetNode().Size(), Vector2(50, 50));
    EXPECT_THAT(desk->askedFor, testing::ElementsAre(5));

    Clock::SetUtcSeconds(Clock::UtcSeconds() + 4 * 3600);
    icon->SetUserIcon(5, "", 1, {50, 50});
    EXPECT_THAT(desk->askedFor, testing::ElementsAre(5, 5));
    // The function is static and would otherwise stay set for later tests.
    UIUserIcon::HttpDispatcherKey = nullptr;
}

} // namespace
} // namespace billiards
