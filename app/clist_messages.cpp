#include "app/clist_messages.h"

#include <cerrno>

namespace tavrino {
namespace {

struct Reason {
  int error;
  const char* text;
};

constexpr Reason kReasons[] = {
    {ENOSPC, "ディスクに空きがありません。"},
    {EDQUOT, "ディスクの使用量の上限に達しています。"},
    {EFBIG, "ファイルがこれ以上大きくなれません。"},
    {EACCES, "このフォルダーまたはファイルに書き込む権限がありません。"},
    {EPERM, "このフォルダーまたはファイルに書き込む権限がありません。"},
    {EROFS, "書き込みのできないディスクです。"},
    {ENOENT, "ファイルが見つかりません。"},
    {EIO, "ディスクの読み書きに失敗しました。"},
    {EBADF, "ファイルが開いていません。"},
};

QString reason(int error) {
  for (const Reason& r : kReasons)
    if (r.error == error) return QString::fromUtf8(r.text);
  return QStringLiteral("ファイルの操作に失敗しました（エラー番号 %1）。").arg(error);
}

QString quoted(const QString& name) {
  return QStringLiteral("「") + name.trimmed() + QStringLiteral("」");
}

}  // namespace

QString messageLines(std::initializer_list<QString> lines) {
  QString text;
  for (const QString& line : lines) {
    if (!text.isEmpty()) text += QLatin1Char('\r');
    text += line;
  }
  return text;
}

QString listFileFailure(ListAction action, const FileError& error, const QString& name) {
  if (error.step == FileStep::Lock)
    return messageLines({QStringLiteral("持ち物リストのファイル CLIST.DAT は、ほかに起動している "
                                        "Tavrino が使っています。"),
                         QStringLiteral("そちらの持ち物リストを閉じてから開いてください。")});
  const QString why = error.step == FileStep::Verify
                          ? QStringLiteral(
                                "CLIST.DAT が削除されたか、ほかのファイルに置き換え"
                                "られています。")
                          : reason(error.error);
  const QString list = QStringLiteral("リスト") + quoted(name);
  const QString unchanged = QStringLiteral("ファイルのリストは以前のままです。");
  switch (action) {
    case ListAction::Load:
      if (error.step == FileStep::Recover)
        return messageLines({QStringLiteral("前回の削除で残った CLIST.TMP を CLIST.DAT に戻せ"
                                            "ません。"),
                             why, QStringLiteral("リストは CLIST.TMP に残っています。")});
      return messageLines({QStringLiteral("持ち物リストのファイル CLIST.DAT を開けません。"), why,
                           QStringLiteral("ファイルは変更していません。")});
    case ListAction::Show:
      return messageLines({list + QStringLiteral("を読み込めません。"), why, unchanged});
    case ListAction::Save:
      return messageLines({list + QStringLiteral("の変更を保存できません。"), why,
                           QStringLiteral("この変更は保存されていません。") + unchanged});
    case ListAction::Add:
      return messageLines({list + QStringLiteral("を追加できません。"), why, unchanged});
    case ListAction::Remove:
      if (error.step == FileStep::FlushFolder)
        return messageLines(
            {QStringLiteral("リストを削除しましたが、ディスクへの書き込みを確かめられません。"),
             why, QStringLiteral("停電などで止まると、削除したリストが戻ることがあります。")});
      return messageLines({QStringLiteral("表示中のリストを削除できません。"),
                           QString::fromLatin1(error.file.c_str()) + QStringLiteral(": ") + why,
                           QStringLiteral("すべてのリストがそのまま残っています。")});
    case ListAction::Reload:
      return messageLines({QStringLiteral("リストを削除しましたが、リストの名前を読み込めません。"),
                           why, QStringLiteral("「戻る」で閉じてから、もう一度開いてください。")});
    case ListAction::Close:
      return messageLines({QStringLiteral("CLIST.DAT を閉じるときにエラーが起きました。"), why,
                           QStringLiteral("保存したリストはすでに書き込んであります。")});
  }
  return why;
}

}  // namespace tavrino
