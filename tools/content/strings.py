"""The four string tables (dialog and share texts), one per device-language case.

Every value is written on one line as "KEY" = "VALUE"; a value never holds "//", "/*" or "*/"
(such lines are skipped by the reader), so addresses go without their scheme.
"""
import os

SITE = "pastelia.example.com"

TABLES = {
    "Localized_ja": {
        "APP_NAME": "洋菓子店パステリア",
        "MSG_FB": "公式コミュニティで、新しいお菓子やイベントのお知らせをお届けしています。\\nのぞいてみませんか？",
        "CANCEL_TEXT": "キャンセル",
        "TXT_OK": "見てみる",
        "LINK_FB": SITE + "/community",
        "MOREAPP_URL_AND": SITE + "/apps",
        "NOTICE_TEXT": "お知らせ",
        "INSTALL_TEXT": "インストール",
        "SHARE_URL_AND": SITE + "/download",
        "SHARE_DESC": "借金三百万円から始める洋菓子店の再建ゲーム「洋菓子店パステリア」で、お菓子を作って売っています！",
        "SHARE_DESC_RESULT": "#nnn#ができました！借金三百万円から始める洋菓子店の再建ゲーム「洋菓子店パステリア」",
    },
    "Localized_zh": {
        "APP_NAME": "帕斯特莉亞甜點店",
        "MSG_FB": "官方社群會帶來新點心和活動的消息。\\n要不要來看看呢？",
        "CANCEL_TEXT": "取消",
        "TXT_OK": "去看看",
        "LINK_FB": SITE + "/community",
        "MOREAPP_URL_AND": SITE + "/apps",
        "NOTICE_TEXT": "通知",
        "INSTALL_TEXT": "安裝",
        "SHARE_URL_AND": SITE + "/download",
        "SHARE_DESC": "我正在「帕斯特莉亞甜點店」裡做點心、賣點心，要從三百萬的債務中重建甜點店！",
        "SHARE_DESC_RESULT": "#nnn#完成！從三百萬債務開始重建甜點店的遊戲「帕斯特莉亞甜點店」",
    },
    "Localized_sh": {
        "APP_NAME": "帕斯特莉亚甜点店",
        "MSG_FB": "官方社区会带来新点心和活动的消息。\\n要不要来看看呢？",
        "CANCEL_TEXT": "取消",
        "TXT_OK": "去看看",
        "LINK_FB": SITE + "/community",
        "MOREAPP_URL_AND": SITE + "/apps",
        "NOTICE_TEXT": "通知",
        "INSTALL_TEXT": "安装",
        "SHARE_URL_AND": SITE + "/download",
        "SHARE_DESC": "我正在“帕斯特莉亚甜点店”里做点心、卖点心，要从三百万的债务中重建甜点店！",
        "SHARE_DESC_RESULT": "#nnn#完成！从三百万债务开始重建甜点店的游戏“帕斯特莉亚甜点店”",
    },
    "Localized_en": {
        "APP_NAME": "Pastelia Sweets Shop",
        "MSG_FB": "Our community shares new sweets and events first.\\nWould you like to take a look?",
        "CANCEL_TEXT": "Cancel",
        "TXT_OK": "Take a look",
        "LINK_FB": SITE + "/community",
        "MOREAPP_URL_AND": SITE + "/apps",
        "NOTICE_TEXT": "Notice",
        "INSTALL_TEXT": "Install",
        "SHARE_URL_AND": SITE + "/download",
        "SHARE_DESC": "I'm baking and selling sweets in Pastelia Sweets Shop, rebuilding a little shop from a debt of 3,000,000!",
        "SHARE_DESC_RESULT": "#nnn# is ready! Rebuilding a sweets shop from a debt of 3,000,000 in Pastelia Sweets Shop.",
    },
}

ORDER = ("APP_NAME", "SHARE_DESC", "SHARE_DESC_RESULT", "SHARE_URL_AND", "MSG_FB", "LINK_FB",
         "TXT_OK", "CANCEL_TEXT", "NOTICE_TEXT", "INSTALL_TEXT", "MOREAPP_URL_AND")


def write_all(root):
    folder = os.path.join(root, "assets", "strings")
    os.makedirs(folder, exist_ok=True)
    for name, table in TABLES.items():
        lines = ["/* Dialog and share texts of Pastelia; one \"KEY\" = \"VALUE\"; entry a line. */"]
        for key in ORDER:
            value = table[key]
            assert "//" not in value and "/*" not in value and "*/" not in value and '"' not in value
            lines.append('"%s" = "%s";' % (key, value))
        with open(os.path.join(folder, name), "w", encoding="utf-8", newline="\n") as out:
            out.write("\n".join(lines) + "\n")
