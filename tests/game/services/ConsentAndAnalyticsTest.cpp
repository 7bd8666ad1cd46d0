// Analytics runs only while the player agrees; the answer is asked once and can be changed.
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/services/Analytics.h"
#include "game/core/DB.h"
#include "game/services/AnalyticsLogger.h"
#include "game/services/UserConsent.h"
#include "tests/support/ExpectLog.h"
#include "tests/support/TestWorld.h"

namespace {

using game::AnalyticsLogger;
using game::DB;
using game::UserConsent;

// Stands in for the analytics service: it counts the start-up checks, records the events and
// answers with a status the test chooses.
class RecordingAnalytics : public engine::AnalyticsService {
 public:
  void CheckDependencies(std::function<void(int)> answer) override {
    ++checks;
    // The answer arrives on a second thread, but join makes sure it has been given before this
    // call returns. The status is copied into the lambda, so that thread never reads the member.
    std::thread([answer, s = status] { answer(s); }).join();
  }
  void LogEvent(std::string_view name, const engine::AnalyticsParams& params) override {
    events.emplace_back(name);
    // Names pile up in events, while only the latest event's parameters are kept.
    lastParams = params;
  }
  int status = 0;
  int checks = 0;
  std::vector<std::string> events;
  engine::AnalyticsParams lastParams;
};

class Consent : public testing_support::TestWorld {
 protected:
  // The logger's readiness is static and outlives the world, so it is reset before and after each
  // test to keep one from influencing the next.
  Consent() { AnalyticsLogger::Reset(); }
  ~Consent() override { AnalyticsLogger::Reset(); }

  AnalyticsLogger* MakeLogger() {
    auto* logger = world().CreateObject("Analytics")->AddComponent<AnalyticsLogger>();
    // The service is set before the first frame, so the logger has it when it starts.
    logger->service = service;
    StepFrames(2);
    return logger;
  }
  UserConsent* MakeQuestion() {
    // The panel is assigned inside the construction bracket so that the component finds it when it
    // comes to life; callers check the panel without stepping a frame.
    world().BeginConstruction();
    engine::GameObject* root = world().CreateObject("Consent");
    auto* consent = root->AddComponent<UserConsent>();
    consent->consentPanel.Reset(world().CreateObject("Panel", &root->transform()));
    world().EndConstruction();
    return consent;
  }

  // Shared by every logger a test makes, so its counts run on from one logger to the next.
  std::shared_ptr<RecordingAnalytics> service = std::make_shared<RecordingAnalytics>();
};

TEST_F(Consent, NothingIsAskedOrSentBeforeThePlayerAgrees) {
  UserConsent* question = MakeQuestion();
  EXPECT_TRUE(question->consentPanel->activeSelf()) << "the very first start asks";
  AnalyticsLogger* logger = MakeLogger();
  logger->EventCallBack("dayEnd");
  // Without consent not even the dependency check is made, let alone an event sent.
  EXPECT_EQ(service->checks, 0);
  EXPECT_TRUE(service->events.empty());

  question->Decline();
  EXPECT_FALSE(question->consentPanel->activeSelf());
  // A refusal is stored too: the key exists with the value 0, which differs from a question never
  // answered.
  EXPECT_TRUE(engine::Prefs().HasKey(DB::kUserConsentKey));
  EXPECT_EQ(DB::UserConsent(), 0);
  logger->EventCallBack("dayEnd");
  EXPECT_EQ(service->checks, 0);

  question->Accept();
  EXPECT_EQ(DB::UserConsent(), 1);
  EXPECT_FALSE(AnalyticsLogger::isAnalyticsReady) << "the service answers on its own thread";
  // The answer already came during Accept, but it takes effect only when the main loop runs a
  // frame.
  StepFrames(1);
  ASSERT_TRUE(AnalyticsLogger::isAnalyticsReady);
  DB::SetStoreLevel(4);
  logger->EventCallBack("dayEnd");
  ASSERT_EQ(service->events, std::vector<std::string>{"dayEnd"});
  ASSERT_EQ(service->lastParams.size(), 3u);
  EXPECT_EQ(service->lastParams[2].first, "storeLevel");
  EXPECT_EQ(std::get<long long>(service->lastParams[2].second), 4);

  question->Toggle();  // the settings' switch: off again
  logger->EventCallBack("dayEnd");
  // Still the one event from before: the call after Toggle added nothing.
  EXPECT_EQ(service->events.size(), 1u);
  EXPECT_FALSE(MakeQuestion()->consentPanel->activeSelf()) << "an answered question is not asked again";
}

TEST_F(Consent, TheStartEventIsSentOnlyWhenTheServiceWasReadyAlready) {
  DB::SetUserConsent(1);
  AnalyticsLogger* first = MakeLogger();
  EXPECT_TRUE(service->events.empty()) << "the first start's answer came after it";
  engine::Destroy(&first->gameObject());
  StepFrames(1);
  // Readiness survived the first logger, so this one can send its start event at once and has no
  // need for a second check.
  MakeLogger();
  EXPECT_EQ(service->events, std::vector<std::string>{"mainMenu"});
  EXPECT_EQ(service->checks, 1) << "asked once a run";
}

TEST_F(Consent, AServiceThatCannotStartSendsNothing) {
  DB::SetUserConsent(1);
  // Any status other than the default 0 would do only if treated as failure; here 2 stands for a
  // service that did not start.
  service->status = 2;
  // Set up before the logger is made, because the message is logged while MakeLogger steps its
  // frames.
  testing_support::ExpectLog expected("Analytics could not start");
  AnalyticsLogger* logger = MakeLogger();
  logger->EventCallBack("dayEnd");
  EXPECT_TRUE(service->events.empty());
}

}  // namespace
