#include "app/usage.h"

// Shown in a message box, which wraps lines itself: a line break ends a
// sentence or a list item, never a line of the text's own width, and none
// ends the text, where it would show as an empty line. The box's font is
// proportional, so nothing is lined up with blanks.
const char* VersionText() { return "Dravel03 " DRAVEL03_VERSION; }

const char* UsageText() {
  return "使い方: Dravel03.exe 実行モード\n"
         "\n"
         "現在のフォルダーの temp.txt を変換して、同じフォルダーの jwc_temp.txt に書き出します。"
         "実行モードは最初の引数です。\n"
         "\n"
         "/G1: 右向き(または真上向き)でない文字を 180 度回して読めるようにします。\n"
         "/G2: 下向き(または真右向き)でない文字を 180 度回して読めるようにします。\n"
         "/M1: msg ブロックの cs 文字を、その場で 180 度回します。\n"
         "/M2: msg ブロックの cs 文字を基準線で裏返してから回します。\n"
         "/M3: msg ブロックの cs 文字を基準線で裏返します。\n"
         "/G1 と /G2 では、msg ブロックの cs 文字は基準線との向きに応じて回すか裏返すかを決めます。"
         "ほかのモードでは文字を回しません。\n"
         "\n"
         "/ や - で始まらない引数はドキュメント名です。引数のどこかにドキュメント名があると、"
         "変換は行わず、temp.txt にも jwc_temp.txt にも触れません。\n"
         "\n"
         "終了コードは、変換が最後までできたとき 0、ファイルを開けない、読めない、"
         "書けないとき、またはメモリが足りないとき 1 です。\n"
         "\n"
         "/?、-h、--help: この説明を表示します。\n"
         "--version: 版を表示します。";
}
