/*
 * Holds the fixed name tables for marks, 3-D marks and sounds, and looks up a stored number in
 * them. An entry's position is its meaning: RebuildRows turns stored numbers into names through
 * NameOrText, and AutoSetForm fills its combo box from the same tables and stores the chosen
 * position. Reordering or inserting entries would therefore change what existing data means.
 */
#include "points/PointNames.h"

namespace Points {

// Built on the first call and then shared by reference. The last entry, 49, stands for all avoid
// areas, whose stored marks run on to 53 without names of their own here.
const QStringList& MarkNames()
{
    static const QStringList names = {
        QStringLiteral("標準"), QStringLiteral("一軒家"), QStringLiteral("マンション"),
        QStringLiteral("アパート"), QStringLiteral("お店"), QStringLiteral("レストラン"),
        QStringLiteral("ホテル"), QStringLiteral("観光地"), QStringLiteral("にこにこマーク"),
        QStringLiteral("スポーツ施設"), QStringLiteral("洗車場"), QStringLiteral("駐車場"),
        QStringLiteral("図書館／本屋"), QStringLiteral("酒屋"), QStringLiteral("靴屋"),
        QStringLiteral("おもちゃ屋"), QStringLiteral("車／車用品店"), QStringLiteral("レコード／レンタルショップ"),
        QStringLiteral("ゴルフ場"), QStringLiteral("スキー場"), QStringLiteral("野球場"),
        QStringLiteral("サッカー場"), QStringLiteral("釣りスポット"), QStringLiteral("温泉"),
        QStringLiteral("お寺／神社"), QStringLiteral("宮殿"), QStringLiteral("ビル"),
        QStringLiteral("銀行"), QStringLiteral("和食レストラン"), QStringLiteral("中華レストラン"),
        QStringLiteral("洋食レストラン"), QStringLiteral("ハート"), QStringLiteral("かかし"),
        QStringLiteral("喫茶店"), QStringLiteral("男の子"), QStringLiteral("女の子"),
        QStringLiteral("お父さん"), QStringLiteral("お母さん"), QStringLiteral("おじいちゃん"),
        QStringLiteral("おばあちゃん"), QStringLiteral("赤ちゃん"), QStringLiteral("犬"),
        QStringLiteral("猫"), QStringLiteral("星１"), QStringLiteral("星２"),
        QStringLiteral("星３"), QStringLiteral("星４"), QStringLiteral("！"),
        QStringLiteral("ポイント"), QStringLiteral("回避地"),
    };
    return names;
}

const QStringList& SolidMarkNames()
{
    static const QStringList names = {
        QStringLiteral("なし"), QStringLiteral("スタジアム"), QStringLiteral("タワー１"),
        QStringLiteral("タワー２"), QStringLiteral("タワー３"), QStringLiteral("ドーム"),
        QStringLiteral("ビル１"), QStringLiteral("ビル２"), QStringLiteral("ビル３"),
        QStringLiteral("ビル４"), QStringLiteral("ビル５"), QStringLiteral("ビル６"),
        QStringLiteral("観覧車"), QStringLiteral("魚"), QStringLiteral("橋１"),
        QStringLiteral("橋２"), QStringLiteral("教会１"), QStringLiteral("教会２"),
        QStringLiteral("五重の塔"), QStringLiteral("寺１"), QStringLiteral("寺２"),
        QStringLiteral("寺３"), QStringLiteral("象"), QStringLiteral("城１"),
        QStringLiteral("鳥居"), QStringLiteral("灯台"), QStringLiteral("建物１"),
        QStringLiteral("建物２"), QStringLiteral("建物３"), QStringLiteral("建物４"),
        QStringLiteral("建物５"), QStringLiteral("建物６"), QStringLiteral("建物７"),
        QStringLiteral("建物８"), QStringLiteral("建物９"),
    };
    return names;
}

// The stored "255" for no sound lies outside this table, so RebuildRows maps it to "0" before the
// lookup.
const QStringList& SoundNames()
{
    static const QStringList names = {
        QStringLiteral("効果音無し"), QStringLiteral("アラーム音"), QStringLiteral("鐘の音"),
        QStringLiteral("鈴の音"),     QStringLiteral("犬の鳴き声"), QStringLiteral("鳥の鳴き声"),
    };
    return names;
}

// Blanks around the number are ignored for the lookup only. With MarkNames, "49" gives "回避地",
// while "50", "-1", an empty text or a non-number come back exactly as stored.
QString NameOrText(const QStringList& table, const QString& stored)
{
    bool ok = false;
    const int i = stored.trimmed().toInt(&ok);
    if (ok && i >= 0 && i < table.size())
        return table[i];
    return stored;
}

}  // namespace Points
