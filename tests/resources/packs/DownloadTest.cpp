/*
 * Runs whole loads over HTTP against a server on the loopback address and checks what is asked
 * for, retried, repaired and refused. A test offers a release, Remote builds a mode that points at
 * the server, and Load drives the loader to its outcome; the request log, the listener's reports,
 * the registered assets and the files under local then show what happened. The server answers on
 * threads of its own, so its tables are guarded by a lock. Binding and listening are separate
 * steps because one test has to fork before those threads exist.
 */
#include "resources/packs/AssetFileHash.h"
#include "resources/packs/ZipFileHelper.h"
#include "tests/resources/packs/PackFixture.h"
#include "tests/support/HostilePackServer.h"

#include <fmt/ranges.h>
#include <httplib.h>

#include <csignal>

#include <sys/prctl.h>
#include <sys/wait.h>

namespace billiards {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// Serves files on a loopback port. It has no threads until Listen.
class DownloadServer {
public:
    // The port is bound here, so Url() is valid before Listen, and a client that connects early
    // waits until the server starts to answer.
    DownloadServer() : m_port(m_server.bind_to_any_port("127.0.0.1")) {
        m_server.set_tcp_nodelay(true);
        m_server.Get(R"(/Kinet_Res/Version_102/(.*))", std::bind_front(&DownloadServer::Answer, this));
    }
    ~DownloadServer() {
        // A stalled answer sleeps on m_closing. It has to be woken before the server stops, or its
        // thread would never end and the join of m_thread would hang.
        m_closing = true;
        m_closing.notify_all();
        m_server.stop();
    }

    void Listen() {
        m_thread = std::jthread([this] { m_server.listen_after_bind(); });
        // Waits for the loop to run, so that a stop() in the destructor cannot come before there
        // is anything to stop.
        while (!m_server.is_running())
            std::this_thread::yield();
    }
    std::string Url() const { return fmt::format("http://127.0.0.1:{}", m_port); }

    // Adds to what is already offered: a file of the same name is replaced, the others stay.
    void Offer(const FileSet& files) {
        const std::scoped_lock lock(m_lock);
        for (const auto& [name, content] : files)
            m_files[name] = content;
    }
    /// The next requests for the file get these bodies in its place; an empty one stands for status 404.
    void Spoil(const std::string& name, std::deque<std::string> answers) {
        const std::scoped_lock lock(m_lock);
        m_spoiled[name] = std::move(answers);
    }
    /// The next answer with that file breaks off half way, and its connection stays open.
    void StallOnce(const std::string& name) {
        const std::scoped_lock lock(m_lock);
        m_stalling = name;
    }
    bool HasStalled() const { return m_stalled; }
    // Hands over the names asked for since the last call, in order of arrival, and empties the
    // log.
    std::vector<std::string> TakeRequests() {
        const std::scoped_lock lock(m_lock);
        return std::exchange(m_requests, {});
    }

private:
    void Answer(const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(m_lock);
        const std::string name = request.matches[1];
        m_requests.push_back(name);
        // Only requests with v=7 get the real file, so a load that succeeds has also sent its
        // version. An unknown name yields an empty body here and becomes a 404 below.
        std::string body = request.get_param_value("v") == "7" ? m_files[name] : "";
        // Each request uses up one spoiled answer; when they run out, the real file is served
        // again. Ten bad answers therefore spoil ten tries and not the eleventh.
        if (auto& spoiled = m_spoiled[name]; !spoiled.empty()) {
            body = spoiled.front();
            spoiled.pop_front();
        }
        if (body.empty())
            response.status = 404;
        else if (name == m_stalling)
            Stall(response, body);
        else
            response.set_content(body, "application/octet-stream");
    }
    // Runs under the lock taken by Answer, but the provider set here is called after Answer has
    // returned, so the long wait blocks no other request.
    void Stall(httplib::Response& response, const std::string& body) {
        m_stalling.clear();
        // The full length is announced and half of it sent, so the client sees progress of 0.5 and
        // keeps waiting for the rest.
        response.set_content_provider(body.size(), "application/octet-stream",
                                      [this, body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size() / 2);
                                          m_stalled = true;
                                          m_closing.wait(false);
                                          return false;
                                      });
    }

    std::mutex m_lock;
    FileSet m_files;
    std::map<std::string, std::deque<std::string>> m_spoiled;
    std::string m_stalling;
    std::vector<std::string> m_requests;
    std::atomic<bool> m_stalled = false;
    std::atomic<bool> m_closing = false;
    // Must be declared before m_port, whose initializer binds it.
    httplib::Server m_server;
    int m_port;
    // Declared last so that it is joined first, while the members its requests use still exist.
    std::jthread m_thread;
};

class DownloadsBeforeListening : public PackFixture {
protected:
    // Relies on nothing listening on port 1, so that connecting fails at once.
    static constexpr const char* kDeadUrl = "http://127.0.0.1:1";

    DownloadsBeforeListening() {
        server.Offer(release);
        server.Offer({{"all.zip", ZipOf(release)}});
    }

    // The pack z belongs to the release but no load here wants it; the exact request lists below
    // would show it if it were fetched.
    static FileSet Release(const char* a, const char* b) { return Publish({{"a", a}, {"b", b}, {"z", "unwanted"}}); }
    std::shared_ptr<PVN_AssetLoadXmlMode> Remote(const std::string& zip = {}) {
        auto mode = LocalMode();
        // An empty zip name is passed on as it is, since combining it with a path would make it
        // look like a zip to fetch.
        mode->SetDownloadMode(false, zip.empty() ? zip : PVN_AssetLoadXmlMode::DownloadZipPathCombine(zip));
        for (const std::string& url : urls)
            mode->SetAssetBundleURL(url);
        return mode;
    }
    // Empties the whole log, so a second call counts only what was asked for after the first,
    // whatever the name.
    int RequestsFor(const std::string& name) {
        return static_cast<int>(std::ranges::count(server.TakeRequests(), name));
    }

    FileSet release = Release("a1", "b1");
    DownloadServer server;
    std::vector<std::string> urls{server.Url()};
};

class Downloads : public DownloadsBeforeListening {
protected:
    Downloads() { server.Listen(); }
};

TEST_F(Downloads, TheZipComesOnceAndAfterItOnlyWhatChanged) {
    ASSERT_EQ(Load(Remote("all.zip")), "loaded");
    // AssetBundles is fetched twice: first to learn what the release holds, then as a pack with
    // its own description. The packs a and b came with the zip and are not asked for.
    EXPECT_THAT(server.TakeRequests(), ElementsAre("all.zip", "AssetBundles", "AssetBundles", "AssetBundles.manifest"));
    EXPECT_THAT(listener.reports,
                testing::IsSupersetOf({"0 0/1 1.0", "3 0/1 1.0", "4 0/2 1.0", "4 1/2 1.0", "5 0/2 1.0", "5 1/2 1.0"}));
    EXPECT_THAT(listener.reports, Contains(testing::StartsWith("2 0/1")));
    // A report starts with its stage, then the item and its progress, so sorted text means that
    // the load never went backwards.
    EXPECT_TRUE(std::ranges::is_sorted(listener.reports));
    EXPECT_EQ(Registered("b"), "b1");
    // This small file, holding the zip's name, marks the zip as unpacked. The next loads find it
    // and do not ask for the zip again.
    EXPECT_EQ(ContentOf(local + "all.zip.bak"), "all.zip");
    EXPECT_EQ(ContentOf(local + "all.zip"), "missing");

    ASSERT_EQ(Load(Remote("all.zip")), "loaded");
    EXPECT_THAT(server.TakeRequests(), ElementsAre("AssetBundles", "AssetBundles", "AssetBundles.manifest"));

    // Only b differs from what is on disk, so a is not fetched.
    server.Offer(Release("a1", "b2"));
    ASSERT_EQ(Load(Remote("all.zip")), "loaded");
    EXPECT_THAT(server.TakeRequests(),
                ElementsAre("AssetBundles", "AssetBundles", "AssetBundles.manifest", "b", "b.manifest"));
    EXPECT_EQ(Registered("a") + Registered("b"), "a1b2");
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(Downloads, EveryStageAndPackFailsOverFromADeadServer) {
    // The dead server comes first for each file, as a live one found earlier is not remembered.
    // That makes 10 + 60 = 70 errors; the third pack counted below is AssetBundles itself.
    urls = {kDeadUrl, server.Url()};
    ASSERT_EQ(Load(Remote()), "loaded");
    EXPECT_EQ(Registered("a"), "a1");
    // Ten tries at the manifest, then ten at both files of three packs.
    EXPECT_EQ(log.Count(LogType::Error), 10 + 3 * 2 * 10);
}

TEST_F(Downloads, TheLastFailureIsReportedWhenNoServerIsLeft) {
    // Ten empty answers are ten times status 404, which uses up all tries at the only server.
    server.Spoil("b.manifest", std::deque<std::string>(10));
    EXPECT_EQ(Load(Remote()), server.Url() + "/Kinet_Res/Version_102/b.manifest?v=7,HTTP status 404");
    // The pack itself arrived, and the failures of its description do not fetch it again.
    EXPECT_EQ(RequestsFor("b"), 1);
    // The frame rate stays unlimited after the failure and is put back when the loader goes, not
    // when the load ends.
    EXPECT_EQ(AppSettings::Current().targetFrameRate, -1);
    loader->DestroyNow();
    EXPECT_EQ(AppSettings::Current().targetFrameRate, AppSettings::kDefaultFrameRate);

    // With no server left the address in the message has no host. The failing zip does not end the
    // load; the manifest does.
    urls.clear();
    EXPECT_THAT(Load(Remote("all.zip")), testing::StartsWith("Kinet_Res/Version_102/AssetBundles?v=7,"));
}

TEST_F(Downloads, AStallRepeatsItsReportAndAReloadFromInsideThatSkipsTheZip) {
    server.StallOnce("all.zip");
    const auto mode = Remote("all.zip");
    int repeats = 0;
    listener.onReport = [&](const std::string& report, bool repeated) {
        // The stalled zip stays at one half and is reported again in each frame. The hundredth
        // repeat starts the load anew from inside its own report.
        if (report != "0 0/1 0.5" || !repeated || ++repeats < 100)
            return;
        // After this call the mode no longer yields its zip, so the reload goes straight to the
        // packs and the count below stays at one request.
        mode->SetSkipZip(false);
        loader->ReLoad(mode, &listener, kGroup, holder);
    };
    ASSERT_EQ(Load(mode), "loaded");
    EXPECT_EQ(repeats, 100);
    EXPECT_EQ(RequestsFor("all.zip"), 1);
    EXPECT_EQ(Registered("a"), "a1");
    EXPECT_EQ(AppSettings::Current().targetFrameRate, AppSettings::kDefaultFrameRate);
}

TEST_F(Downloads, AnyReportMayReloadOrDestroyTheLoader) {
    // Each text is the start of a report, so the list reaches into the stages from the zip to the
    // last pack, both early and at their ends.
    for (const char* moment : {"0 0/1", "0 0/1 1.0", "2", "3", "4 0/", "4 1/2 1.0", "5 0/2", "5 1/2"}) {
        for (const bool reloads : {true, false}) {
            SCOPED_TRACE(fmt::format("{} at {}", reloads ? "reload" : "destroy", moment));
            // Without the files and the mark of the last round the zip and the packs are fetched
            // again, so that the early stages are reported at all.
            std::filesystem::remove_all(local);
            bool interrupted = false;
            listener.onReport = [&](const std::string& report, bool) {
                // After a destroy not one more report may come; after a reload they go on.
                EXPECT_TRUE(reloads || !interrupted);
                // The exchange lets only the first matching report act, or the reloaded load would
                // be interrupted by the same report again.
                if (!report.starts_with(moment) || std::exchange(interrupted, true))
                    return;
                reloads ? loader->ReLoad(Remote("all.zip"), &listener, kGroup, holder) : loader->DestroyNow();
            };
            Start(Remote("all.zip"));
            RunUntil([&] { return interrupted; });
            // Gives a reloaded load time to finish and a destroyed one time to show that it is
            // still at work.
            world.Run(1);
            if (reloads) {
                EXPECT_EQ(Outcome(), "loaded");
                EXPECT_EQ(Registered("a") + Registered("b"), "a1b1");
            } else {
                EXPECT_THAT(listener.outcomes, testing::IsEmpty());
            }
            // The node that unpacks the zip must not outlive the loader that started it.
            EXPECT_FALSE(world.Find("ZipFileHelper"));
        }
    }
}

TEST_F(DownloadsBeforeListening, AProcessKilledInMidDownloadRecoversAtItsNextStart) {
    server.StallOnce("b");
    // Forked while the server has no threads: a child gets only the calling thread, and a lock
    // held by another would stay locked in it. The port is already bound, so the child's first
    // request waits for Listen.
    const pid_t client = fork();
    ASSERT_GE(client, 0);
    if (client == 0) {
        // If the parent dies first, the child must not stay behind waiting for the stalled answer.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        Guarded([this] { Load(Remote()); });
        // Leaves without running destructors, which would clean up folders the parent still uses.
        _exit(0);
    }
    server.Listen();
    RunUntil([this] { return server.HasStalled(); });
    kill(client, SIGKILL);
    int status = 0;
    waitpid(client, &status, 0);
    // Proves that the child died in mid-download and had not already finished.
    ASSERT_TRUE(WIFSIGNALED(status));
    // The finished pack is whole, and the half of b that arrived never stood under its final name.
    EXPECT_EQ(ContentOf(local + "a"), release["a"]);
    EXPECT_EQ(ContentOf(local + "b"), "missing");

    ASSERT_EQ(Load(Remote()), "loaded");
    EXPECT_EQ(Registered("a") + Registered("b"), "a1b1");
}

TEST_F(Downloads, ABadAnswerIsAFailedTryAndLeavesTheGoodFile) {
    ASSERT_EQ(Load(Remote()), "loaded");
    const std::string good = release["AssetBundles"];
    // A well-formed manifest whose dependency leads out of the pack folder; it has to be refused
    // like a broken one.
    const std::string escaping(AsText(PackManifest{{{"a", std::string(32, '0'), {"../../x"}}}}.Write()));
    for (const std::string& bad : {std::string("<html>Log in</html>"), good.substr(0, 40), release["a"], escaping}) {
        // The manifest is fetched twice, and either answer may be the bad one.
        for (const bool firstIsGood : {false, true}) {
            // Ten bad answers use up the tries of one fetch. With a good one in front, the first
            // fetch passes and the second, for the pack of the same name, gets all ten.
            std::deque<std::string> answers(10, bad);
            if (firstIsGood)
                answers.push_front(good);
            server.Spoil("AssetBundles", answers);
            EXPECT_THAT(Load(Remote()), HasSubstr("/AssetBundles?v=7,"));
            EXPECT_EQ(ContentOf(local + "AssetBundles"), good);
        }
    }

    server.Offer(Release("a2", "b1"));
    // A single bad answer costs one try; the next one gets the real pack.
    server.Spoil("a", {"<html>Log in</html>"});
    ASSERT_EQ(Load(Remote()), "loaded");
    EXPECT_EQ(Registered("a"), "a2");
}

TEST_F(Downloads, APackThatIsDamagedOrLostOnDiskIsFetchedAgain) {
    ASSERT_EQ(Load(Remote("all.zip")), "loaded");
    // One pack is cut short and the other is missing. The zip is already marked as unpacked, so
    // the load must notice both and fetch them singly, without counting that as an error.
    std::filesystem::resize_file(local + "a", 30);
    std::filesystem::remove(local + "b");
    ASSERT_EQ(Load(Remote("all.zip")), "loaded");
    EXPECT_EQ(Registered("a") + Registered("b"), "a1b1");
    EXPECT_EQ(log.Count(LogType::Error), 0);

    // Damage that is found while the server fails is an error, and is mended once it answers.
    WriteFiles(local, {{"b", "damaged"}});
    server.Spoil("b", std::deque<std::string>(10));
    EXPECT_THAT(Load(Remote()), HasSubstr("/b?v=7,"));
    // Drops the requests of the failed load, so that the count at the end covers only the one that
    // repairs b and shows that the intact a is left alone.
    server.TakeRequests();
    ASSERT_EQ(Load(Remote()), "loaded");
    EXPECT_EQ(Registered("b"), "b1");
    EXPECT_EQ(RequestsFor("a"), 0);
}

TEST_F(Downloads, WithoutAUsableZipThePacksComeOneByOneAndTheZipLeavesNothing) {
    std::string damaged = ZipOf({{"left behind", "x"}, {"b", "the damaged content"}});
    // One flipped bit in the stored text keeps the archive's structure and sizes intact, so that
    // only the entry's checksum can give it away.
    damaged[damaged.rfind("the damaged content")] ^= 1;
    for (const std::string& zip :
         {std::string(), std::string("no zip"), ZipOf({{"../evil", "x"}}), ZipOf({{"a", "x"}}), damaged}) {
        std::filesystem::remove_all(local);
        server.Offer({{"all.zip", zip}});
        ASSERT_EQ(Load(Remote("all.zip")), "loaded");
        EXPECT_EQ(Registered("a") + Registered("b"), "a1b1");
        // No mark may be left, or later loads would take the zip for unpacked.
        EXPECT_EQ(ContentOf(local + "all.zip.bak"), "missing");
        EXPECT_EQ(ContentOf(data.Path() + "evil"), "missing");
        EXPECT_EQ(ContentOf(local + "all.zip"), "missing");
        EXPECT_EQ(ContentOf(local + "left behind"), "missing");
    }
}

std::string Zeros(std::uint64_t bytes) {
    return std::string(bytes, '\0');
}

TEST_F(Downloads, AZipThatFailsGivesItsShareOfTheStartBackAndOneOfTheApplicationsNeedsNone) {
    constexpr std::uint64_t kShare = ZipFileHelper::kMostBytesPerStart;
    // Its middle lies in what the entry packs to.
    std::string damaged = ZipOf({{"a", Zeros(kShare)}}, true);
    // The damage shows only while the entry is being unpacked, after its share has been claimed.
    // If that were not given back, the next zip would not fit.
    damaged[damaged.size() / 2] ^= 1;
    // It leaves nothing of the share, and its "a" has no description, so that the real one follows it.
    const std::string manifest = release["AssetBundles"];
    // The sizes add up to exactly kShare: kShare less the manifest, plus the manifest.
    const std::string spending = ZipOf({{"a", Zeros(kShare - manifest.size())}, {"AssetBundles", manifest}}, true);
    server.Offer({{"damaged.zip", damaged}, {"spending.zip", spending}});
    ASSERT_EQ(Load(Remote("damaged.zip")), "loaded");
    ASSERT_EQ(Load(Remote("spending.zip")), "loaded");
    EXPECT_EQ(ContentOf(local + "spending.zip.bak"), "spending.zip");
    EXPECT_EQ(Registered("a"), "a1");

    // The share is now spent, and this zip is read from the application's own folder, which does
    // not draw on it.
    const TempFolder application;
    const std::string formerAssets = Paths::StreamingAssets();
    Paths::SetStreamingAssets(application.Path());
    WriteFiles(application.Path(), {{"all.zip", ZipOf(release)}});
    const auto shipped = std::make_shared<AssetLoadXmlMode>();
    shipped->Init("list", {"game"});
    shipped->SetAssetBundlePath(IAssetLoadMode::kStreamingAssetsPath);
    shipped->SetAssetBundleZipFile("all.zip");
    EXPECT_EQ(Load(shipped), "loaded");
    // The path is global and has to be put back before the temporary folder disappears.
    Paths::SetStreamingAssets(formerAssets);
}

TEST_F(Downloads, AZipFromAServerUnpacksEveryEntryThoughNoListNamesIt) {
    const FileSet needing = Publish({{"a", "a1", {"d"}}, {"b", "b1"}, {"d", "d1"}, {"later", "for another scene"}});
    FileSet zip = needing;
    zip["readme.txt"] = "not a pack";
    // The server offers d and later in no other way, so that these files can only have come out of
    // the zip.
    server.Offer({{"needing.zip", ZipOf(zip)}});
    ASSERT_EQ(Load(Remote("needing.zip")), "loaded");
    for (const char* name : {"d", "d.manifest", "later", "later.manifest", "readme.txt"})
        EXPECT_EQ(ContentOf(local + name), zip.at(name)) << name;
    EXPECT_EQ(Registered("a") + Registered("b"), "a1b1");
}

TEST_F(Downloads, AZipFromAServerBeyondWhatIsLeftOfTheStartIsRefusedWholeAndThePacksComeOneByOne) {
    FileSet hostile = release;
    // One byte below the limit on its own, so the rest of the release pushes the sum over it.
    hostile["filler"] = Zeros(ZipFileHelper::kMostBytesPerStart - 1);
    server.Offer({{"hostile.zip", ZipOf(hostile, true)}});
    ASSERT_EQ(Load(Remote("hostile.zip")), "loaded");
    EXPECT_EQ(ContentOf(local + "filler") + ContentOf(local + "hostile.zip.bak"), "missingmissing");
    EXPECT_EQ(Registered("a") + Registered("b"), "a1b1");
    EXPECT_THAT(server.TakeRequests(), Contains("a"));
}

TEST_F(Downloads, AFileThatCannotBeSavedEndsTheLoadAtOnce) {
    // A folder with something in it stands where the pack should go, so the finished download
    // cannot take its place.
    std::filesystem::create_directories(local + "a/in the way");
    EXPECT_THAT(Load(Remote()), HasSubstr("Cannot write " + local + "a"));
    // Asking again would not help against a local failure, so a is requested once and not ten
    // times.
    EXPECT_THAT(server.TakeRequests(), ElementsAre("AssetBundles", "AssetBundles", "AssetBundles.manifest", "a"));
}

TEST_F(Downloads, AnMd5ListIsAskedForUntilItComesAndFindsADamagedFile) {
    ASSERT_EQ(Load(Remote()), "loaded");
    server.TakeRequests();
    WriteFiles(local, {{"a", "damaged"}});
    // Lines without a proper hash, such as the one for b, are passed over and must not make b look
    // damaged.
    server.Offer({{"md5", fmt::format("junk\r\nb short\r\na {}\r\n", release["a.manifest"])}});
    // More failures than the ten tries another file gets, so the load would end here if the list
    // were treated like one.
    server.Spoil("md5", std::deque<std::string>(12));
    const auto mode = Remote();
    mode->SetAssetBundleMD5File(PVN_AssetLoadXmlMode::DownloadZipPathCombine("md5"));
    mode->SetUseAssetFileMD5(true);
    ASSERT_EQ(Load(mode), "loaded");
    EXPECT_EQ(Registered("a"), "a1");
    EXPECT_EQ(RequestsFor("b"), 0);
}

TEST_F(PackFixture, AServerThatHoldsTheManifestBackIsSeenToStallAndGivenUpInItsTime) {
    using Manner = HostilePackServer::Manner;
    constexpr double kServerSeconds = 30;
    for (const Manner manner : {Manner::Silent, Manner::Trickles}) {
        SCOPED_TRACE(static_cast<int>(manner));
        // Faster than the transport's own idea of a stall.
        const HostilePackServer server(manner, std::chrono::milliseconds(200));
        const auto mode = LocalMode();
        mode->SetDownloadMode(false, {});
        mode->SetAssetBundleURL(server.Url());
        double sameReportSeconds = 0;
        listener.onReport = [&](const std::string& report, bool repeats) {
            // Adds up the time in which the report stays the same. Even a server that trickles
            // must leave it at 0.0, so that a listener can tell the stall.
            if (repeats && report == "3 0/1 0.0")
                sameReportSeconds += Clock::DeltaTime();
        };
        const double start = Clock::RealTime();
        Start(mode);
        // Once the server holds the request, the clock may run ahead of real time: on a busy machine short frames
        // would take longer than the transport's own limit for silence, in real seconds, and a second request would
        // follow.
        constexpr double kFrameSeconds = 1e-2;
        RunUntil([&] { return server.Requests() > 0; });
        RunUntil([this] { return !listener.outcomes.empty(); }, kFrameSeconds);
        EXPECT_NEAR(Clock::RealTime() - start, kServerSeconds, 0.1);
        EXPECT_EQ(Outcome(), server.Url() + "/Kinet_Res/Version_102/AssetBundles?v=7,No answer within 30 s");
        EXPECT_GT(sameReportSeconds, kServerSeconds - 1);
        // Running out of time gives the server up for good; there is no second try.
        EXPECT_EQ(server.Requests(), 1);
    }
}

TEST_F(PackFixture, AnAnswerWithoutEndIsCutOffFarBelowTheTransportsCap) {
    // 72 MiB, or 75,497,472 bytes, counted for a single answer and not for all of them together.
    constexpr std::size_t kMostBytes = std::size_t{72} << 20;
    const HostilePackServer server(HostilePackServer::Manner::Endless);
    const auto mode = LocalMode();
    mode->SetDownloadMode(false, {});
    mode->SetAssetBundleURL(server.Url());
    // The loader reports in every frame of a try. Those frames take no time, so that only the cap ends a try however
    // long the machine takes to read an answer, and the server's time is left for the pauses between tries. An answer
    // past the cap ends the wait.
    bool answering = false;
    listener.onReport = [&](const std::string&, bool) { answering = true; };
    Start(mode);
    while (listener.outcomes.empty() && server.MostBytesSent() <= kMostBytes)
        world.Step(std::exchange(answering, false) ? 0 : kShortFrameSeconds);
    SCOPED_TRACE(fmt::format("{} requests, at most {} bytes of an answer sent, {} s on the clock; outcomes: {}",
                             server.Requests(), server.MostBytesSent(), Clock::RealTime(),
                             fmt::join(listener.outcomes, " | ")));
    EXPECT_THAT(listener.outcomes, ElementsAre(HasSubstr("/AssetBundles?v=7,The answer is too large")));
    // An answer that is too large counts as an ordinary failed try, unlike one that runs out of
    // time, and so is asked for ten times.
    EXPECT_EQ(server.Requests(), 10);
    EXPECT_LE(server.MostBytesSent(), kMostBytes);
}

} // namespace
} // namespace billiards
