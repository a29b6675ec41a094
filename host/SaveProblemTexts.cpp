/*
 * Builds the save failure messages by joining fixed sentences with the caller's path and reason,
 * which are inserted unchanged. The two texts for the player pick their sentence by asking
 * Language on each call, Chinese first, then Japanese, with English as the remainder; the log line
 * never asks.
 */
#include "host/SaveProblemTexts.h"

#include "frame/Language.h"

namespace host {

std::string SaveProblemTexts::startLine(const std::string& path, const std::string& reason) {
    return "the saved game " + path + " cannot be opened or created (" + reason +
           "); nothing was played or changed. Make the data folder writable (or use another "
           "--data-dir) and start again";
}

std::string SaveProblemTexts::startMessage(const std::string& path, const std::string& reason) {
    // Shared by all four languages, so the path and the bracketed reason stand on lines of their
    // own below the translated sentence.
    const std::string where = "\n\n" + path + "\n(" + reason + ")";
    switch (Language::getLanguageType()) {
        case Language::TRADITIONAL_CHINESE:
            return "無法開啟或建立存檔，因此遊戲無法開始：進度將不會被儲存。請確認資料夾可以寫入，"
                   "再重新啟動。" +
                   where;
        case Language::SIMPLIFIED_CHINESE:
            return "无法打开或创建存档，因此游戏无法开始：进度将不会被保存。请确认文件夹可以写入，"
                   "再重新启动。" +
                   where;
        // Not yet English: Japanese has its own query after the switch, so this case must break
        // rather than return.
        default:
            break;
    }
    if (Language::isJapanese()) {
        return "セーブデータを開くことも作ることもできないため、ゲームを始められません"
               "（進行状況が保存されません）。フォルダーに書き込めるか確かめてから、"
               "もう一度起動してください。" +
               where;
    }
    return "The saved game cannot be opened or created, so the game does not start: your "
           "progress would not be saved. Make sure its folder can be written to, then start "
           "again." +
           where;
}

std::string SaveProblemTexts::banner(const std::string& reason) {
    switch (Language::getLanguageType()) {
        case Language::TRADITIONAL_CHINESE:
            return "進度沒有被儲存：" + reason;
        case Language::SIMPLIFIED_CHINESE:
            return "进度没有被保存：" + reason;
        default:
            break;
    }
    // The same order as in startMessage; a new language has to be added in both methods.
    if (Language::isJapanese()) {
        return "進行状況が保存されていません：" + reason;
    }
    return "progress is not being saved: " + reason;
}

}  // namespace host
