/*
 * Covers the title screen, the errors that can meet the player there, and the shared Kit
 * templates. TitleErrors queues its failures up front and then steps through them by answering
 * each dialog, so replies and taps must stay in the same order. Kit needs no game data: it builds
 * a page from markup, sets it in a lively state and takes one picture.
 */
#include "engine/storage/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "framework/ui/Alert.h"
#include "framework/ui/Meter.h"
#include "tour/Tour.h"

namespace urchin::test {

TOUR(Title) {
  Start();
  Shot("title-new-player");
  Tap("RuleButton");
  Shot("title-rules");
  Tap("Return");
  Tap("DeleteCacheButton");
  Shot("title-delete-cache");
  // Starts again with a seeded player, so the title is seen as someone with a save sees it.
  StartAtTitle(Player());
  Shot("title-returning-player");
}

TOUR(TitleErrors) {
  // The replies are used up in this order: the held one gives the loading and time-out pictures,
  // the first retry meets the 404, the second the cut connection, and the tap on the title the
  // 502. Adding or removing a request to top/title shifts all the pictures after it.
  Peer().Next("top/title", Answer::Held());
  Peer().Next("top/title", Answer::Status(404));
  Peer().Next("top/title", Answer::CutOff());
  Peer().Next("top/title",
              Answer::Status(502, "<p>神が食事中のため、しばらくお休みします。\n15時ごろ再開の予定です。</p>"));
  Start();
  Wait(1);
  Shot("error-loading");
  // With the second already waited, this makes 11 seconds, enough for the held request to time
  // out.
  Wait(10);
  Shot("error-time-out");
  TapText("はい");
  Shot("error-unexpected");
  TapText("はい");
  Shot("error-network");
  CloseDialog();
  Shot("error-title-offers-retry");
  Tap("TapArea");
  Shot("error-maintenance");

  // The engine is stopped first so that the save is replaced between two runs. The 4096 bytes of
  // 'x' are no valid database, which the next start has to report.
  StopEngine();
  WriteFileAtomically(DataFolder() / "marobel.db", std::string(4096, 'x'));
  Start();
  Shot("error-damaged-save");
}

TOUR(Kit) {
  Start();
  // The row's text stands in CDATA so that its style tags reach the text component and are not
  // read as nodes.
  Node& page = Build(R"(
    <Node from="Kit/Page">
      <Node name="Sheet"><Node name="Ribbon"><Node name="Text"><Text text="うに育成"/></Node></Node></Node>
      <Node name="Money" from="Kit/Counter" pos="-130 375"><Node name="Text"><Text text="12,480えん"/></Node></Node>
      <Node name="Gift" from="Kit/IconButton" pos="220 350">
        <Node name="Icon"><Image picture="Images/Icon/Gift"/></Node>
        <Node name="Text"><Text text="ギフト"/></Node>
        <Node name="Count" from="Kit/Badge" pos="46 46"><Node name="Text"><Text text="3"/></Node></Node>
      </Node>
      <Node name="Groove" from="Kit/MeterBack" pos="-116 315"/>
      <Node name="Meter" from="Kit/Meter" pos="-266 315"/>
      <Node name="Entry" from="Kit/MenuButton" pos="0 215">
        <Node name="Text"><Text text="うに図鑑"/></Node>
        <Node name="Hint"><Text text="見つけたうにを眺める"/></Node>
        <Node name="Reached" from="Kit/Marker" pos="245 55"/>
      </Node>
      <Node name="Row" from="Kit/Card" pos="0 60" size="560 160">
        <Node name="Text" size="510 136">
          <Text style="body" align="left"><![CDATA[<b>極上</b>の「うに」を私に提供したら<color=red><size=36>金</size></color>をやろう。なんだこいつ、<i>えらそーに</i>。Urchin Tribute 1.2万！]]></Text>
        </Node>
      </Node>
      <Node name="Yes" from="Kit/Button" pos="-185 -80" size="175 88"><Node name="Text"><Text text="はい"/></Node></Node>
      <Node name="Held" from="Kit/Button" pos="0 -80" size="175 88"><Node name="Text"><Text text="押す"/></Node></Node>
      <Node name="Off" from="Kit/Button" pos="185 -80" size="175 88">
        <QlButton interactable="false"/>
        <Node name="Text"><Text text="不可"/></Node>
      </Node>
      <Node name="Name" from="Kit/InputField" pos="0 -185"/>
      <Node name="Slider" from="Kit/Slider" pos="0 -290"/>
    </Node>)",
                     Shell().frontCanvas.get());
  page.Find<Meter>("Meter").Set(0.6f);
  Type("うに太郎");
  // The button is kept down across the picture to show its pressed look, and released before the
  // page that owns it is destroyed.
  Press(CentreOf(page.Find("Held")));
  Shot("kit");
  Release();
  page.Destroy();
  Alert::ShowText("<color=yellow>1.2万えんゲット！</color>", false);
  Wait(0.5f);
  Shot("kit-toast");
}

}  // namespace urchin::test
