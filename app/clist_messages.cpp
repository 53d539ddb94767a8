/*
 * Builds the Japanese texts the checklist window shows about CLIST.DAT, from what the window was
 * doing and what the file layer reported. A failure is sorted by its FileError first: a locked
 * file, an unconfirmed write, a refused write and any other final error return early, each with
 * its own wording. What is left is worded by ListAction, usually as three lines: what failed, why,
 * and what the file holds now. Nothing is shown or stored here; CList passes the finished text to
 * its message box.
 */
#include "app/clist_messages.h"

#include <cerrno>

namespace tavrino {
namespace {

struct Reason {
  int error;
  const char* text;
};

// Searched from the top by errno value; the first match wins. A value not in the table still gives
// a message, through the fallback in reason().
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
  // EINVAL, for one, has no row, so the user reads its number in place of a cause.
  return QStringLiteral("ファイルの操作に失敗しました（エラー番号 %1）。").arg(error);
}

QString writesNoMore() { return QStringLiteral("この画面でのこれからの変更は書き込みません。"); }

// Record names are padded with blanks, which trimmed() takes off before the brackets go on. A name
// of blanks alone gives an empty pair.
QString quoted(const QString& name) {
  return QStringLiteral("「") + name.trimmed() + QStringLiteral("」");
}

// The first line: what could not be done.
QString failed(ListAction action, const QString& list) {
  switch (action) {
    case ListAction::Load:
      return QStringLiteral("持ち物リストのファイル CLIST.DAT を開けません。");
    case ListAction::Show:
      return list + QStringLiteral("を読み込めません。");
    case ListAction::Save:
      return list + QStringLiteral("の変更を保存できません。");
    case ListAction::Add:
      return list + QStringLiteral("を追加できません。");
    case ListAction::Remove:
      return QStringLiteral("表示中のリストを削除できません。");
    case ListAction::Reload:
      return QStringLiteral("リストを削除しましたが、リストの名前を読み込めません。");
    case ListAction::Close:
      return QStringLiteral("CLIST.DAT を閉じるときにエラーが起きました。");
  }
  // The switch covers each ListAction without a default, so a compiler can warn when one is added;
  // only a value outside the enum gets here.
  return {};
}

// The first line where the write or removal took place, but what came after it failed.
QString tookPlaceLine(ListAction action, const QString& list) {
  // Each text is half a sentence ending in a comma, which listFileFailure completes on the same
  // line. The default speaks of a removal, so a new action that can end unconfirmed needs a case
  // of its own.
  switch (action) {
    case ListAction::Save:
      return list + QStringLiteral("の変更は書き込みましたが、");
    case ListAction::Add:
      return list + QStringLiteral("を追加しましたが、");
    default:
      return QStringLiteral("表示中のリストを削除しましたが、");
  }
}

// A write refused, or gone astray, because CLIST.DAT is no longer as the window left it.
// What the window shows is then in no file, or in one that is no longer CLIST.DAT.
QString changedUnder(const QString& failedLine, const FileError& error) {
  // ENOENT means the name CLIST.DAT is gone, which chooses between "deleted" and "replaced" or
  // "changed" below.
  const bool deleted = error.error == ENOENT;
  const QString gone = QStringLiteral("CLIST.DAT がほかのプログラムで削除されています。");
  const QString inNoFile =
      QStringLiteral("画面のリストはもうどのファイルにもなく、閉じるとなくなります。");
  QStringList lines = {failedLine};
  switch (error.step) {
    case FileStep::Misplaced:
      lines << (deleted ? gone
                        : QStringLiteral("CLIST.DAT がほかのプログラムでほかのファイルに置き換え"
                                         "られています。"))
            << QStringLiteral("変更はどの CLIST.DAT にも入っていません。") << inNoFile;
      break;
    case FileStep::WrittenOver:
      lines << QStringLiteral("CLIST.DAT がほかのプログラムで書き換えられています。")
            << QStringLiteral("変更はそのプログラムが書いた CLIST.DAT に入ったかもしれません。");
      break;
    default:
      // Here nothing was written. If the file was merely changed, its lists are still on disk; if
      // it was deleted, the window holds the last copy of the shown list, hence the extra warning.
      lines << (deleted ? gone : QStringLiteral("CLIST.DAT がほかのプログラムで変更されています。"))
            << QStringLiteral("ファイルには何も書き込んでいません。");
      if (deleted) lines << inNoFile;
  }
  // Leaving a box saves nothing from now on, yet the window still takes typing.
  lines << writesNoMore()
        << QStringLiteral("「戻る」で閉じてから開き直すと、CLIST.DAT をいまの状態で読み込みます。");
  return messageLines(lines);
}

}  // namespace

QString messageLines(const QStringList& lines) { return lines.join(QLatin1Char('\r')); }

QString listFileFailure(ListAction action, const FileError& error, const QString& name) {
  // Tested before all else, as neither the action nor the errno matters when another running copy
  // holds the file.
  if (error.step == FileStep::Lock)
    return messageLines({QStringLiteral("持ち物リストのファイル CLIST.DAT は、ほかに起動している "
                                        "Tavrino が使っています。"),
                         QStringLiteral("そちらの持ち物リストを閉じてから開いてください。")});
  const QString first = failed(action, QStringLiteral("リスト") + quoted(name));
  const QString why = reason(error.error);
  const QString reopen = QStringLiteral("「戻る」で閉じてから開き直してください。");
  // The change was made, so the "could not" line in first would be untrue here; tookPlaceLine
  // opens the message instead.
  if (error.step == FileStep::Unconfirmed)
    return messageLines({tookPlaceLine(action, QStringLiteral("リスト") + quoted(name)) +
                             QStringLiteral("CLIST.DAT を確かめられません。"),
                         why, writesNoMore() + reopen});
  // The cause lies in an earlier write, so why is left out.
  if (error.step == FileStep::Refused)
    return messageLines({first,
                         QStringLiteral("前の書き込みのあと CLIST.DAT を確かめられなかったので、"
                                        "この画面ではもう書き込みません。"),
                         reopen});
  // Must follow the Unconfirmed and Refused tests: changedUnder has no case for either, and its
  // default would blame another program.
  if (error.isFinal()) return changedUnder(first, error);
  // True only from here on, once the final errors have returned.
  const QString unchanged = QStringLiteral("ファイルのリストは以前のままです。");
  switch (action) {
    case ListAction::Load:
      // The lists are still in CLIST.TMP at this point, so the message names that file for the
      // user to keep.
      if (error.step == FileStep::Recover)
        return messageLines({QStringLiteral("前回の削除で残った CLIST.TMP を CLIST.DAT に戻せ"
                                            "ません。"),
                             why, QStringLiteral("リストは CLIST.TMP に残っています。")});
      return messageLines({first, why, QStringLiteral("ファイルは変更していません。")});
    case ListAction::Show:
    case ListAction::Add:
      return messageLines({first, why, unchanged});
    case ListAction::Save:
      return messageLines(
          {first, why, QStringLiteral("この変更は保存されていません。") + unchanged});
    case ListAction::Remove:
      // The list is already gone from the file and only the flush failed, so neither first nor
      // "all lists remain" would hold.
      if (error.step == FileStep::FlushFolder)
        return messageLines(
            {QStringLiteral("リストを削除しましたが、ディスクへの書き込みを確かめられません。"),
             why, QStringLiteral("停電などで止まると、削除したリストが戻ることがあります。")});
      // A removal works through CLIST.TMP as well as CLIST.DAT, so the reason is prefixed with the
      // name of the file it concerns.
      return messageLines({first,
                           QString::fromLatin1(error.file.c_str()) + QStringLiteral(": ") + why,
                           QStringLiteral("すべてのリストがそのまま残っています。")});
    case ListAction::Reload:
      return messageLines(
          {first, why, QStringLiteral("「戻る」で閉じてから、もう一度開いてください。")});
    case ListAction::Close:
      return messageLines(
          {first, why, QStringLiteral("保存したリストはすでに書き込んであります。")});
  }
  return why;
}

QString scratchCopyTakenBack(std::uint64_t lists, const std::optional<QString>& partialLast) {
  QStringList lines = {
      QStringLiteral("前回の削除が途中で止まっていました。"),
      QStringLiteral("CLIST.TMP から %1 件のリストを戻しました。").arg(lists),
      QStringLiteral("CLIST.TMP は削除の途中の写しなので、リストが欠けていることがあります。")};
  // Tests whether a name was passed, not whether it has text: a cut-off last record with a blank
  // name is still reported.
  if (partialLast)
    lines << QStringLiteral("最後のリスト") + quoted(*partialLast) +
                 QStringLiteral("は途中までしか残っていません。");
  return messageLines(lines);
}

}  // namespace tavrino
