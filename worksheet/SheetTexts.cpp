/*
 * Supplies the wording of worksheets, exercise sheets, answer checks and input-error reports in
 * Turkish and English, as two constant tables of one type. A caller can turn a code such as "en"
 * into a language with SheetLanguageFromCode, get that language's table from TextsFor, and pass
 * one of its texts with the run-time values to Fill, which sets them into the numbered places.
 * What varies from run to run, such as totals, cell lists and the program's own messages, comes in
 * through those places. Nothing here changes after start-up, so the functions share no mutable
 * state and can be called in any order.
 */
#include "SheetTexts.h"

namespace {

// Designated initializers must follow the order in which SheetTexts declares its fields, so a new
// text goes to the matching place in both tables. A field left out takes its default without an
// error. Long texts are split into literals that are joined with nothing between them, so the
// blank at a break has to be inside one of the pieces. Some texts rely on what fills them:
// switchText has no full stop after {1}, so the value must bring one, as switchFullCover,
// switchRepeated and switchTooMany do; in exercisesSettings {5} and {6} touch, so the sixth value
// needs its own separator or must be empty.
constexpr SheetTexts Turkish{
    .languageCode = "tr",
    .jobLabel = "İş {1}",
    .machineLabel = "Makina {1}",
    .cellName = "(iş {1}, makina {2})",
    .zeroFilled = "Girdi {1} hücreyi vermiyor; program onları 0 sayar: {2}.",
    .listSeparator = ", ",
    .modeMinimum = "Amaç: en küçük toplam (Minimum).",
    .modeMaximum = "Amaç: en büyük toplam (Maximum).",
    .goalMinimum = "en küçük toplam (Minimum)",
    .goalMaximum = "en büyük toplam (Maximum)",
    .conventionNote = "Sütunlar işler, satırlar makinalardır: programın \"{1}\" "
                      "satırı 1. sütunla 2. satırın kesiştiği hücredir. Bu belgedeki bütün atamalar ve "
                      "cevaplar da bu sırayla yazılır: 1-2, iş 1 makina 2 demektir. (Giriş bölmesinin yanındaki "
                      "\"İşler\" ve \"Makinalar\" etiketleri bunun tersini düşündürebilir; program sonuçlarını "
                      "bu düzende yazar.)",

    .worksheetTitle = "Atama problemi: adım adım çözüm",
    .problemHeading = "Problem",
    .problemIntro = "Dört iş dört makinaya, her makinaya bir iş düşecek biçimde verilecek. Maliyet matrisi "
                    "girildiği gibidir.",
    .rowStepHeading = "Adım 1: satır işlemi",
    .rowStepMinimum = "Her satırın en küçük değeri (sağdaki sütun) o satırın her hücresinden çıkarılır. Her "
                      "satırda en az bir sıfır oluşur.",
    .rowStepMaximum = "Maximum'da her hücre satırının en büyük değerinden (sağdaki sütun) çıkarılır: hücre = "
                      "satırın en büyüğü − hücre. Böylece en büyük toplam arayışı en küçük toplam arayışına "
                      "döner; sonraki adımlar iki modda aynıdır.",
    .rowMarginMinimum = "satırın en küçüğü",
    .rowMarginMaximum = "satırın en büyüğü",
    .rowStepShown = "Program bu matrisi \"{1}\" bölmesinde gösterir.",
    .columnStepHeading = "Adım 2: sütun işlemi",
    .columnStepText = "Her sütunun en küçük değeri (alttaki satır) o sütunun her hücresinden çıkarılır. "
                      "Zaten sıfır içeren bir sütun değişmez.",
    .columnMargin = "sütunun en küçüğü",
    .columnStepShown = "Bu matris \"{1}\" bölmesinin ilk dört satırıdır; ilk arama onun üzerinde yapılır.",
    .searchHeading = "Arama {1}",
    .exhaustiveSearchHeading = "Arama {1} (kesin arama)",
    .searchRule = "Satırlar yukarıdan aşağı taranır; her satır soldan ilk serbest sıfırı alır (kutulu). Alınan "
                  "sıfırın satırındaki ve sütunundaki öbür sıfırlar artık alınamaz (üstü çizili). Serbest sıfırı "
                  "kalmayan bir satır, üstteki satırın seçimini geri aldırır; geri alınan sıfır bu aramada bir "
                  "daha seçilmez.",
    .exhaustiveSearchRule = "Kesin arama sıfırların bütün seçimlerini dener: dört sıfırlık bir atama varsa "
                            "mutlaka bulur.",
    .searchSucceeded = "Her satırda ve her sütunda bir kutulu sıfır var: tam bir atama bulundu.",
    .searchFailed = "Dört sıfırlık bir atama kurulamadı: arama başarısız. Program \"{1}\" der.",
    .searchMoves = "Aramanın adımları, sırasıyla:",
    .moveChoose = "{1}, {2} sütunundaki sıfırı alır.",
    .moveWithdraw = "{1} satırında serbest sıfır yok: {2}, {3} sütunundaki sıfırı geri verir; bu sıfır bu aramada "
                    "bir daha alınmaz.",
    .moveGiveUp = "{1} satırında serbest sıfır kalmadı ve geri alınacak bir seçim yok: arama burada biter.",
        .coverHeading = "Sıfırların örtülmesi",
    .coverRule = "Sıfırlar satır satır gezilir. Bir sıfır, satırında mı sütununda mı daha çok örtülmemiş sıfır "
                 "varsa o çizgiyi örter; eşitlikte örtülmemiş hücresi az olan çizgiyi, o da eşitse satırı örter.",
    .minimalCoverRule = "Kesin aramadan sonra sıfırlar olabilecek en az sayıda çizgiyle örtülür.",
    .coveredRows = "örtülen satırlar: {1}",
    .coveredColumns = "örtülen sütunlar: {1}",
    .coveredNone = "yok",
    .smallestValue = "Örtülmemiş hücrelerin en küçüğü m = {1}. Program \"{2}\" der.",
    .adjustHeading = "Düzeltme {1}",
    .adjustLost = "Örtülmemiş her hücreden {1} çıkarıldı (↓): {2}.",
    .adjustGained = "İki çizginin kesiştiği her hücreye {1} eklendi (↑): {2}.",
    .adjustNoneGained = "İki çizginin kesiştiği hücre yok; hiçbir hücreye bir şey eklenmedi.",
    .adjustKept = "Tek çizgiyle örtülen hücreler değişmedi.",
    .adjustShown = "Program bu matrisi \"{1}\" bölmesine ekler ve yeniden arar.",
    .switchHeading = "Kesin aramaya geçiş",
    .switchText = "Program burada \"{2}\" der, çünkü {1} Bundan sonra kesin "
                  "arama ve en az çizgiyle örtme kullanılır; ikisiyle çözüm her zaman sona erer.",
    .switchFullCover = "çizgiler bütün hücreleri örttü: çıkarılacak bir en küçük değer kalmadı.",
    .switchRepeated = "düzeltilmiş matris bu çözümde daha önce aranmış bir matrisin aynısı: yöntem aynı adımları "
                      "sonsuza dek yineleyecekti.",
    .switchTooMany = "16 arama başarısız oldu.",
    .resultHeading = "Sonuç",
    .resultJob = "İş",
    .resultMachine = "Makina",
    .resultCost = "Maliyet",
    .resultTotal = "Toplam: {1} = {2}",
    .resultBestMinimum = "Bu, 24 atamanın en küçük toplamıdır.",
    .resultBestMaximum = "Bu, 24 atamanın en büyük toplamıdır.",
    .reportIntro = "Programın \"{1}\" bölmesine yazdığı satırlar (her satırda önce iş, sonra makina):",
    .reportMaximumNote = "Program Maximum'da da \"{1}\" yazar; toplam yine en büyük toplamdır.",
    .marksIntro = "\"{1}\" bölmesindeki işaret matrisi: -2 atanan sıfır, -1 geri alınan seçim, 1 ile 3 arası "
                  "hücreyi engelleyen seçimin satır numarası.",
    .optimaHeading = "Bütün en iyi atamalar",
    .optimaConfirmed = "24 atamanın hepsi denendi: en iyi toplam {1}, programın bulduğu toplamla aynı.",
    .optimaDisagree = "24 atamanın hepsi denendi: en iyi toplam {1}, program ise {2} buldu.",
    .optimaOne = "Bu toplamı yalnız bir atama verir.",
    .optimaMany = "Bu toplamı {1} atama verir; programın bulduğu ★ ile işaretli.",
    .optimaAssignment = "Atama (iş-makina)",
    .optimaTotal = "Toplam",
    .runsOwn = "★",
    .legendHeading = "İşaretler",
    .legendBoxed = "kutulu sıfır: atanan sıfır",
    .legendStruck = "üstü çizili sıfır: alınamayan sıfır (satırında ya da sütununda alınmış bir sıfır var, ya da "
                    "seçimi geri alındı)",
    .legendCovered = "gölgeli satır ya da sütun (metinde etiketin yanında ▒): bir çizgiyle örtülü; iki çizginin "
                     "kesiştiği hücre daha koyu",
    .legendLost = "düzeltmede m kadar azalan hücre",
    .legendGained = "düzeltmede m kadar artan hücre",
    .legendMargins = "sağdaki sütun her satırdan, alttaki satır her sütundan çıkarılan değeri gösterir",

    .refusedHeading = "Girdi okunamadı",
    .refusedConversion = "Program \"{1}\" hatasıyla durur; hiçbir adım yapılmaz.",
    .refusedTooLarge = "Program \"{1}\" der ve hiçbir adım yapmaz.",
    .refusedLine = "{1}. satır (görünmeyen karakterler ⟨ ⟩ içinde adlarıyla, yanlışın yeri ^ ile):",
    .faultEmptyInput = "Girdi boş. Her satıra matrisin bir satırını yazın ve her değeri ';' ile kapatın, örneğin "
                       "10;14;15;13;",
    .faultEmptyLine = "{1}. satır boş. Matrisin satırları arasında boş satır olamaz.",
    .faultEmptyLineAtEnd = "Matristen sonra boş bir satır var ({1}. satır): son satırın ardında bir satır sonu "
                           "fazla.",
    .faultNoSemicolon = "{1}. satırda hiç ';' yok. Her değer ';' ile kapatılır, örneğin 10;14;15;13;",
    .faultMissingFinalSemicolon = "{1}. satır ';' ile bitmiyor: son değer \"{2}\" kapatılmamış.",
    .faultAfterLastSemicolon = "{1}. satırda son ';' işaretinden sonra görünmeyen bir karakter var: {2}. Satır "
                               "';' ile bitmeli.",
    .faultEmptyCell = "{1}. satırın {2}. değeri boş: iki ';' arasında (ya da satırın başında) sayı yok.",
    .faultByteOrderMark = "Girdinin başında görünmeyen bir bayt sırası işareti var (BOM, U+FEFF); bazı "
                          "düzenleyiciler onu dosyanın başına koyar.",
    .faultInvisible = "{1}. satırın {2}. değerinde görünmeyen bir karakter var: {3}. Sayının önünde yalnız "
                      "boşluk olabilir.",
    .faultBlankAfter = "{1}. satırın {2}. değerinde sayıdan sonra boşluk var (\"{3}\"). Boşluk yalnız sayının "
                       "önünde olabilir.",
    .faultBlankInside = "{1}. satırın {2}. değerinde sayının içinde boşluk var (\"{3}\").",
    .faultDecimal = "{1}. satırın {2}. değeri \"{3}\" ondalık bir sayı; yalnız tam sayılar girilebilir.",
    .faultUnicodeMinus = "{1}. satırın {2}. değerinde eksi işareti yerine başka bir çizgi var ({4}); klavyedeki "
                         "'-' işaretini kullanın.",
    .faultSignBeforeHex = "{1}. satırın {2}. değeri \"{3}\": onaltılık bir sayının önünde işaret olamaz.",
    .faultOutOfRange = "{1}. satırın {2}. değeri \"{3}\" çok büyük: değerler -2147483648 ile 2147483647 arasında "
                       "olmalı.",
    .faultHexTooLong = "{1}. satırın {2}. değeri \"{3}\": onaltılık sayı en çok 8 basamaklı olabilir.",
    .faultNotANumber = "{1}. satırın {2}. değeri \"{3}\" bir tam sayı değil: {4} bir sayıya ait olamaz.",
    .faultTooManyRows = "{1}. satırda da bir değer var: matris en çok 4 satırdır.",
    .faultTooManyValues = "{1}. satırda 4'ten fazla değer var: satır başına en çok 4 değer girilebilir.",
    .nameNbsp = "bölünemez boşluk (NBSP, U+00A0)",
    .nameTab = "sekme (TAB)",
    .nameCarriageReturn = "satır başı karakteri (CR, Windows satır sonunun parçası)",
    .nameZeroWidthSpace = "sıfır genişlikte boşluk (U+200B)",
    .nameByte = "UTF-8 olmayan bir bayt",
    .nameOther = "görünmeyen bir karakter ({1})",
    .refusedFix = "Yanlışı düzeltip yeniden deneyin.",
    .nameBlank = "boşluk (U+0020)",
    .nameByteOrderMark = "bayt sırası işareti (BOM, U+FEFF)",

    .problemEmptyInput = "Girdi boş. Her satıra tablonun bir satırını yazın, değerleri ';' ya da sekme ile ayırın, "
                         "örneğin 12,5;8;M",
    .problemEmptyLine = "{1}. satır boş. Tablonun satırları arasında boş satır olamaz.",
    .problemEmptyCell = "{1}. satırın {2}. değeri boş: iki ayırıcı arasında (ya da satırın başında) değer yok. "
                        "Yasak bir hücreye M yazın.",
    .problemNotANumber = "{1}. satırın {2}. değeri \"{3}\" bir sayı değil: {4} bir sayıya ait olamaz. Değerler 12, "
                         "-3, 12,5 ya da 0.25 gibi, yasak hücreler M, x, - ya da ∞ olarak yazılır.",
    .problemTooManyDecimals = "{1}. satırın {2}. değeri \"{3}\" virgülden sonra 4'ten fazla basamak taşıyor; en "
                              "çok 4 basamak olabilir.",
    .problemOutOfRange = "{1}. satırın {2}. değeri \"{3}\" çok büyük: değerler -1000000000 ile 1000000000 arasında "
                         "olmalı.",
    .problemRowLength = "{1}. satırda {2} değer var, ilk satırda ise {3}: her satırda aynı sayıda değer olmalı.",
    .problemTooManyRows = "{1}. satır tablonun 13. satırı olurdu: tablo en çok 12 satırdır.",
    .problemTooManyColumns = "{1}. satırda 12'den fazla değer var: satır başına en çok 12 değer girilebilir.",
    .problemBlankSeparated = "{1}. satırda değerler yalnız boşlukla ayrılmış (\"{3}\"): değerleri ';' ya da sekme "
                             "ile ayırın, örneğin 1;2;3",
    .problemMixedSeparators = "{1}. satırda hem ';' hem sekme var: bir satırın değerlerini tek bir ayırıcıyla "
                              "ayırın.",
    .problemInvisible = "{1}. satırın {2}. değerinde görünmeyen bir karakter var: {3}. Bir değerin önünde ve "
                        "ardında yalnız boşluk olabilir.",
    .problemByteOrderMark = "{1}. satırda görünmeyen bir bayt sırası işareti var (BOM, U+FEFF); o yalnız girdinin "
                            "en başında olabilir. Bir yapıştırmayla gelmiş olabilir: silin.",

    .exercisesTitle = "Atama problemi: alıştırmalar",
    .exercisesIntro = "Her problemde dört iş dört makinaya, her makinaya bir iş düşecek biçimde verilecek. "
                      "Sütunlar işler, satırlar makinalardır. Macar yöntemiyle çözün ve atamayı iş-makina "
                      "çiftleriyle, toplamıyla birlikte yazın (örneğin 1-2 2-1 3-4 4-3 = 48).",
    .exercisesSettings = "Değerler {1} ile {2} arası; düzeltme turu: {3}; {4}; {5}{6}; tohum {7}.",
    .studentSettings = "Değerler {1} ile {2} arası; {3}; tohum {4}.",
    .workingSpace = "Çalışma alanı: satır işleminden, sütun işleminden ve her düzeltmeden sonraki matris için.",
    .exerciseHeading = "Alıştırma {1}",
    .answerLabel = "Atama (iş-makina):",
    .totalLabel = "Toplam:",
    .keyTitle = "Cevap anahtarı",
    .keyExercise = "Alıştırma",
    .keyAssignment = "Atama (iş-makina)",
    .keyTotal = "Toplam",
    .keyRounds = "Düzeltme",
    .keyOptima = "En iyi sayısı",
    .keyExhaustive = "Kesin arama",
    .yes = "evet",
    .no = "hayır",
    .roundsAny = "herhangi",
    .roundsAtLeast = "en az {1}",
    .uniqueYes = "tek en iyi atama",
    .uniqueNo = "birden çok en iyi atama",
    .exhaustiveRequired = "kesin aramaya geçen",
    .exhaustiveExcluded = "kesin aramaya geçmeyen",

    .checkTitle = "Cevap denetimi",
    .checkAnswer = "Cevap: {1}",
    .checkUnreadable = "Cevap okunamadı: {1}",
    .answerEmpty = "cevap boş.",
    .answerNoPairs = "'=' işaretinden önce hiç iş-makina çifti yok.",
    .answerUnexpected = "{1}. karakterde beklenmeyen \"{2}\".",
    .answerMissingDash = "{1}. karakterdeki \"{2}\" işinin makinası yok ('-' ve makina numarası eksik).",
    .answerMissingMachine = "{1}. karakterdeki \"{2}\" çiftinde '-' işaretinden sonra makina numarası yok.",
    .answerOutOfRange = "{1}. karakterde \"{2}\": işler ve makinalar 1'den 4'e numaralıdır.",
    .answerMissingTotal = "'=' işaretinden sonra toplam yok.",
    .answerInvalidTotal = "{1}. karakterdeki toplam \"{2}\" bir tam sayı değil.",
    .answerTextAfterTotal = "toplamdan sonra fazladan \"{2}\" var ({1}. karakter).",
    .answerForm = "Cevap dört İŞ-MAKİNA çiftidir, boşluk ya da virgülle ayrılır, isterseniz sonunda '= TOPLAM' "
                  "yazılır: 1-2 2-1 3-4 4-3 = 48",
    .notFullAssignment = "Bu tam bir atama değil:",
    .missingJob = "{1} numaralı işin makinası yok",
    .repeatedJob = "{1} numaralı iş birden çok kez verilmiş",
    .repeatedMachine = "{1} numaralı makina birden çok işe verilmiş",
    .idleMachine = "{1} numaralı makinaya iş verilmemiş",
    .fullAssignment = "Tam bir atama: her iş bir makinaya, her makina bir işe verilmiş.",
    .answerTotal = "Bu atamanın toplamı: {1} = {2}.",
    .statedTotalRight = "Yazılan toplam {1} doğru.",
    .statedTotalWrong = "Yazılan toplam {1} yanlış: bu atamanın toplamı {2}.",
    .answerOptimal = "Bu atama en iyidir (en iyi toplam {1}).",
    .answerOptimalOther = "Programın bulduğundan farklı, ama o kadar iyi: en iyi toplamı {1} atama verir.",
    .answerAboveMinimum = "En iyi değil: toplamı en küçük toplamdan {1} fazla (en küçük toplam {2}).",
    .answerBelowMaximum = "En iyi değil: toplamı en büyük toplamdan {1} eksik (en büyük toplam {2}).",
    .anOptimum = "Bir en iyi atama: {1} (toplam {2}).",
    .verdictRight = "Sonuç: doğru.",
    .verdictWrong = "Sonuç: yanlış.",
    .verdictUnreadable = "Sonuç: cevap okunamadı.",
};

// A number in braces must mean the same value as in the Turkish table, even where the sentence
// order differs: faultEmptyCell begins with {2} here and with {1} there. Gaps must stay too:
// faultUnicodeMinus uses {1}, {2} and {4} in both tables, and writing {3} for {4} would print
// another value. Glosses such as (wrong result) are fixed text after a quoted value, so that value
// has to be the message they translate. Limits such as 4 lines, 12 rows, 16 searches and 24
// assignments (4 × 3 × 2 × 1) are plain text in both tables and follow no constant.
constexpr SheetTexts English{
    .languageCode = "en",
    .jobLabel = "Job {1}",
    .machineLabel = "Machine {1}",
    .cellName = "(job {1}, machine {2})",
    .zeroFilled = "The input does not give {1} cells; the program counts them as 0: {2}.",
    .listSeparator = ", ",
    .modeMinimum = "Goal: the smallest total (Minimum).",
    .modeMaximum = "Goal: the largest total (Maximum).",
    .goalMinimum = "the smallest total (Minimum)",
    .goalMaximum = "the largest total (Maximum)",
    .conventionNote = "The columns are the jobs and the rows the machines: the program's line \"{1}\" (job 1, "
                      "machine 2) is the cell where column 1 meets row 2. Every assignment and every answer in this document is written the same way: 1-2 means job 1 on "
                      "machine 2. (The labels \"İşler\" and \"Makinalar\" beside the input pane suggest the "
                      "opposite; the program writes its results in this order.)",

    .worksheetTitle = "The assignment problem, worked step by step",
    .problemHeading = "The problem",
    .problemIntro = "Four jobs are to be given to four machines, one job to each machine. The cost matrix is "
                    "shown as typed.",
    .rowStepHeading = "Step 1: the row step",
    .rowStepMinimum = "The smallest value of each row (in the column on the right) is taken from every cell of "
                      "that row. Every row then holds at least one zero.",
    .rowStepMaximum = "In Maximum mode every cell is taken from the largest value of its row (in the column on "
                      "the right): cell = largest of the row − cell. That turns the search for the largest total "
                      "into a search for the smallest; from here on both modes work alike.",
    .rowMarginMinimum = "row's smallest",
    .rowMarginMaximum = "row's largest",
    .rowStepShown = "The program shows this matrix in the pane \"{1}\" (row operations).",
    .columnStepHeading = "Step 2: the column step",
    .columnStepText = "The smallest value of each column (in the row below) is taken from every cell of that "
                      "column. A column that already holds a zero does not change.",
    .columnMargin = "column's smallest",
    .columnStepShown = "This matrix is the first four lines of the pane \"{1}\" (column operations); "
                       "the first search works on it.",
    .searchHeading = "Search {1}",
    .exhaustiveSearchHeading = "Search {1} (exhaustive)",
    .searchRule = "The rows are scanned from the top; each row takes its first free zero from the left (boxed). "
                  "The other zeros in that zero's row and column can no longer be taken (struck out). A row left "
                  "without a free zero makes the row above withdraw its choice; a withdrawn zero is not chosen "
                  "again in this search.",
    .exhaustiveSearchRule = "The exhaustive search tries every choice of zeros: if an assignment of four zeros "
                            "exists, it finds one.",
    .searchSucceeded = "Every row and every column holds one boxed zero: a full assignment has been found.",
    .searchFailed = "No assignment of four zeros could be built: the search has failed. The program says "
                    "\"{1}\" (wrong result).",
    .searchMoves = "The search's moves, in order:",
    .moveChoose = "{1} takes the zero under {2}.",
    .moveWithdraw = "{1} has no free zero: {2} gives back the zero under {3}, which is not taken again in this "
                    "search.",
    .moveGiveUp = "{1} has no free zero left and there is no choice above it to withdraw: the search ends here.",
        .coverHeading = "Covering the zeros",
    .coverRule = "The zeros are visited row by row. A zero covers its row or its column, whichever holds more "
                 "uncovered zeros; on a tie, the line with fewer uncovered cells, and the row if those are equal "
                 "too.",
    .minimalCoverRule = "After an exhaustive search the zeros are covered with as few lines as possible.",
    .coveredRows = "covered rows: {1}",
    .coveredColumns = "covered columns: {1}",
    .coveredNone = "none",
    .smallestValue = "The smallest uncovered value is m = {1}. The program says \"{2}\" (smallest "
                     "element).",
    .adjustHeading = "Adjustment {1}",
    .adjustLost = "{1} was taken from every uncovered cell (↓): {2}.",
    .adjustGained = "{1} was added to every cell where two lines cross (↑): {2}.",
    .adjustNoneGained = "No two lines cross, so nothing was added anywhere.",
    .adjustKept = "Cells covered by one line kept their values.",
    .adjustShown = "The program appends this matrix to the pane \"{1}\" (adjust the matrix) and "
                   "searches again.",
    .switchHeading = "Switching to the exhaustive search",
    .switchText = "Here the program says \"{2}\" (no progress, switching to the "
                  "exhaustive search), because {1} From here on it uses the exhaustive search and the cover by "
                  "the fewest lines, which always come to an end.",
    .switchFullCover = "the lines covered every cell: no smallest uncovered value was left to adjust by.",
    .switchRepeated = "the adjusted matrix is one that this run has already searched: the method would repeat the "
                      "same steps for ever.",
    .switchTooMany = "16 searches have failed.",
    .resultHeading = "The result",
    .resultJob = "Job",
    .resultMachine = "Machine",
    .resultCost = "Cost",
    .resultTotal = "Total: {1} = {2}",
    .resultBestMinimum = "This is the smallest total of the 24 assignments.",
    .resultBestMaximum = "This is the largest total of the 24 assignments.",
    .reportIntro = "The lines the program writes in the pane \"{1}\" (results), each naming the job first and "
                   "then the machine:",
    .reportMaximumNote = "In Maximum mode too the program writes \"{1}\" (shortest total time); the "
                         "total is still the largest.",
    .marksIntro = "The mark matrix in the pane \"{1}\" (solution): -2 an assigned zero, -1 a withdrawn choice, 1 "
                  "to 3 the row number of the choice that blocks the cell.",
    .optimaHeading = "Every optimal assignment",
    .optimaConfirmed = "All 24 assignments were tried: the best total is {1}, the same as the program's.",
    .optimaDisagree = "All 24 assignments were tried: the best total is {1}, but the program found {2}.",
    .optimaOne = "Only one assignment gives this total.",
    .optimaMany = "{1} assignments give this total; the program's own is marked ★.",
    .optimaAssignment = "Assignment (job-machine)",
    .optimaTotal = "Total",
    .runsOwn = "★",
    .legendHeading = "Marks",
    .legendBoxed = "boxed zero: an assigned zero",
    .legendStruck = "struck-out zero: a zero that could not be taken (its row or column already has a chosen "
                    "zero, or its choice was withdrawn)",
    .legendCovered = "shaded row or column (in plain text ▒ beside its label): covered by a line; a cell where two "
                     "lines cross is shaded darker",
    .legendLost = "a cell that lost m in the adjustment",
    .legendGained = "a cell that gained m in the adjustment",
    .legendMargins = "the column on the right shows what was taken from each row, the row below what was taken "
                     "from each column",

    .refusedHeading = "The input could not be read",
    .refusedConversion = "The program stops with the error \"{1}\"; no step is done.",
    .refusedTooLarge = "The program says \"{1}\" (at most 4 lines "
                       "and 4 values per line) and does no step.",
    .refusedLine = "Line {1} (invisible characters named in ⟨ ⟩, the place of the fault marked ^):",
    .faultEmptyInput = "The input is empty. Write one row of the matrix per line and close every value with ';', "
                       "for example 10;14;15;13;",
    .faultEmptyLine = "Line {1} is empty. There can be no empty line between the rows of the matrix.",
    .faultEmptyLineAtEnd = "There is an empty line after the matrix (line {1}): one line break too many after the "
                           "last row.",
    .faultNoSemicolon = "Line {1} holds no ';' at all. Every value is closed by ';', for example 10;14;15;13;",
    .faultMissingFinalSemicolon = "Line {1} does not end with ';': its last value \"{2}\" is not closed.",
    .faultAfterLastSemicolon = "In line {1} there is an invisible character after the last ';': {2}. A line must "
                               "end with ';'.",
    .faultEmptyCell = "Value {2} of line {1} is empty: there is no number between two ';' (or at the start of the "
                      "line).",
    .faultByteOrderMark = "The input starts with an invisible byte-order mark (BOM, U+FEFF), which some editors put "
                          "at the start of a file.",
    .faultInvisible = "Value {2} of line {1} holds an invisible character: {3}. Only blanks may stand before a "
                      "number.",
    .faultBlankAfter = "Value {2} of line {1} has a blank after the number (\"{3}\"). Blanks may only stand before "
                       "it.",
    .faultBlankInside = "Value {2} of line {1} has a blank inside the number (\"{3}\").",
    .faultDecimal = "Value {2} of line {1}, \"{3}\", is a decimal number; only whole numbers can be used.",
    .faultUnicodeMinus = "Value {2} of line {1} has another dash in place of the minus sign ({4}); use the '-' key.",
    .faultSignBeforeHex = "Value {2} of line {1}, \"{3}\": no sign may stand before a hexadecimal number.",
    .faultOutOfRange = "Value {2} of line {1}, \"{3}\", is too large: values must lie between -2147483648 and "
                       "2147483647.",
    .faultHexTooLong = "Value {2} of line {1}, \"{3}\": a hexadecimal number has at most 8 digits.",
    .faultNotANumber = "Value {2} of line {1}, \"{3}\", is not a whole number: {4} cannot be part of a number.",
    .faultTooManyRows = "Line {1} holds a value too: the matrix has at most 4 lines.",
    .faultTooManyValues = "Line {1} holds more than 4 values: at most 4 values per line.",
    .nameNbsp = "a non-breaking space (NBSP, U+00A0)",
    .nameTab = "a tab (TAB)",
    .nameCarriageReturn = "a carriage return (CR, part of a Windows line break)",
    .nameZeroWidthSpace = "a zero-width space (U+200B)",
    .nameByte = "a byte that is not UTF-8",
    .nameOther = "an invisible character ({1})",
    .refusedFix = "Mend it and try again.",
    .nameBlank = "a blank (U+0020)",
    .nameByteOrderMark = "a byte-order mark (BOM, U+FEFF)",

    .problemEmptyInput = "The input is empty. Write one row of the table per line and separate the values by ';' "
                         "or a tab, for example 12.5;8;M",
    .problemEmptyLine = "Line {1} is empty. There can be no empty line between the rows of the table.",
    .problemEmptyCell = "Value {2} of line {1} is empty: there is no value between two separators (or at the "
                        "start of the line). Write M for a forbidden cell.",
    .problemNotANumber = "Value {2} of line {1}, \"{3}\", is not a number: {4} cannot be part of a number. Values "
                         "are written as 12, -3, 12,5 or 0.25, forbidden cells as M, x, - or ∞.",
    .problemTooManyDecimals = "Value {2} of line {1}, \"{3}\", has more than 4 digits after the decimal point; at "
                              "most 4 are allowed.",
    .problemOutOfRange = "Value {2} of line {1}, \"{3}\", is too large: values must lie between -1000000000 and "
                         "1000000000.",
    .problemRowLength = "Line {1} holds {2} values, but the first row holds {3}: every row must hold as many "
                        "values.",
    .problemTooManyRows = "Line {1} would be the 13th row of the table: a table has at most 12 rows.",
    .problemTooManyColumns = "Line {1} holds more than 12 values: at most 12 values per row.",
    .problemBlankSeparated = "In line {1} the values are separated by blanks only (\"{3}\"): separate them by ';' "
                             "or a tab, for example 1;2;3",
    .problemMixedSeparators = "Line {1} holds both ';' and tabs: separate the values of a line by one kind of "
                              "separator.",
    .problemInvisible = "Value {2} of line {1} holds an invisible character: {3}. Only blanks may stand around a "
                        "value.",
    .problemByteOrderMark = "Line {1} holds an invisible byte-order mark (BOM, U+FEFF), which may only stand at the "
                            "very start of the input; it may have come in with a paste. Delete it.",

    .exercisesTitle = "The assignment problem: exercises",
    .exercisesIntro = "In every problem four jobs are to be given to four machines, one job to each machine. The "
                      "columns are the jobs, the rows the machines. Solve each by the Hungarian method and write "
                      "the assignment as job-machine pairs with its total (for example 1-2 2-1 3-4 4-3 = 48).",
    .exercisesSettings = "Values from {1} to {2}; adjustment rounds: {3}; {4}; {5}{6}; seed {7}.",
    .studentSettings = "Values from {1} to {2}; {3}; seed {4}.",
    .workingSpace = "Working space: for the matrix after the row step, after the column step and after each adjustment.",
    .exerciseHeading = "Exercise {1}",
    .answerLabel = "Assignment (job-machine):",
    .totalLabel = "Total:",
    .keyTitle = "Answer key",
    .keyExercise = "Exercise",
    .keyAssignment = "Assignment (job-machine)",
    .keyTotal = "Total",
    .keyRounds = "Rounds",
    .keyOptima = "Optima",
    .keyExhaustive = "Exhaustive",
    .yes = "yes",
    .no = "no",
    .roundsAny = "any",
    .roundsAtLeast = "at least {1}",
    .uniqueYes = "a unique optimum",
    .uniqueNo = "several optima",
    .exhaustiveRequired = "reaching the exhaustive search",
    .exhaustiveExcluded = "without the exhaustive search",

    .checkTitle = "Answer check",
    .checkAnswer = "Answer: {1}",
    .checkUnreadable = "The answer could not be read: {1}",
    .answerEmpty = "the answer is empty.",
    .answerNoPairs = "there is no job-machine pair before '='.",
    .answerUnexpected = "unexpected \"{2}\" at character {1}.",
    .answerMissingDash = "job \"{2}\" at character {1} has no machine ('-' and the machine number are missing).",
    .answerMissingMachine = "the pair \"{2}\" at character {1} has no machine number after '-'.",
    .answerOutOfRange = "\"{2}\" at character {1}: jobs and machines are numbered 1 to 4.",
    .answerMissingTotal = "there is no total after '='.",
    .answerInvalidTotal = "the total \"{2}\" at character {1} is not a whole number.",
    .answerTextAfterTotal = "there is more text after the total: \"{2}\" (character {1}).",
    .answerForm = "An answer is four JOB-MACHINE pairs separated by blanks or commas, optionally followed by "
                  "'= TOTAL': 1-2 2-1 3-4 4-3 = 48",
    .notFullAssignment = "This is not a full assignment:",
    .missingJob = "job {1} has no machine",
    .repeatedJob = "job {1} is given more than once",
    .repeatedMachine = "machine {1} is given more than one job",
    .idleMachine = "machine {1} has no job",
    .fullAssignment = "A full assignment: every job has a machine and every machine a job.",
    .answerTotal = "The total of this assignment: {1} = {2}.",
    .statedTotalRight = "The total written, {1}, is right.",
    .statedTotalWrong = "The total written, {1}, is wrong: this assignment totals {2}.",
    .answerOptimal = "This assignment is optimal (best total {1}).",
    .answerOptimalOther = "It differs from the program's, but is just as good: {1} assignments give the best total.",
    .answerAboveMinimum = "Not optimal: its total is {1} above the smallest total ({2}).",
    .answerBelowMaximum = "Not optimal: its total is {1} below the largest total ({2}).",
    .anOptimum = "An optimal assignment: {1} (total {2}).",
    .verdictRight = "Verdict: right.",
    .verdictWrong = "Verdict: wrong.",
    .verdictUnreadable = "Verdict: the answer cannot be read.",
};

} // namespace

// The accepted codes are the ones the tables carry in languageCode, and the two must stay in step.
// A further language needs an enumerator, a table, a line here and a branch in TextsFor; with the
// line here but no branch there, its code would be accepted and the sheet printed in Turkish.
std::optional<SheetLanguage> SheetLanguageFromCode(std::string_view code)
{
    // The comparison covers the whole view, byte for byte and with case: "TR", "tr-TR" and an
    // empty code do not match. It goes by the view's length and needs no closing NUL, so a code
    // cut out of a longer string can be passed as it is.
    if (code == "tr") return SheetLanguage::Turkish;
    if (code == "en") return SheetLanguage::English;
    // No language is assumed for an unknown code. The caller can thus tell a mistyped code from a
    // request for Turkish, and has to test the result before using it, since reading the value of
    // an empty optional is undefined.
    return std::nullopt;
}

// The reference is to a constant with static storage duration, so a caller may keep it to the end
// of the program, and the large table is not copied. Both tables are constexpr and therefore
// initialized before any code runs, so the function also works during the construction of other
// static objects.
const SheetTexts& TextsFor(SheetLanguage language)
{
    // Only English is tested for, and any other value ends at Turkish. An enumerator added later
    // would therefore get the Turkish texts, with no compiler message to point here, because a
    // conditional expression is not checked for missing cases as a switch can be.
    return language == SheetLanguage::English ? English : Turkish;
}

// Values are counted from 1: the pattern "Total: {1} = {2}" with "10 + 14" and "24" gives "Total:
// 10 + 14 = 24". A place may come in any order and more than once, which lets the two languages
// arrange their sentences differently while the caller passes one list. A value without a place is
// dropped silently. The views need to be valid only during the call, since the result owns its
// characters, so temporary strings in the argument list are fine.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    // The result is built apart from the pattern, which is only a view of constant text and stays
    // as it was for the next call. An empty pattern gives an empty string whatever the values are,
    // and an empty value simply makes its place vanish.
    std::string out;
    // One pass over the pattern, and text that has been inserted is not scanned again. A value
    // that itself holds "{2}", such as a cell text quoted from the input, therefore comes out as
    // it is; replacing one number after another over the whole string would fill that "{2}" as
    // well. The walk goes by bytes, which suits the Turkish letters and the symbols: in UTF-8 the
    // bytes of a character outside ASCII are all 0x80 or above, so none can be taken for a brace
    // or a digit.
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        // A place is exactly three bytes: a brace, one digit from 1 to 9 and a brace. The length
        // is tested before the two bytes ahead are read, so a brace near the end of the pattern
        // does not lead past it. Writing the test as at + 2 < size also avoids size - 2, which
        // would wrap round to a huge number for a pattern of one byte. "{10}" is not a place,
        // because its third byte is '0', and neither is "{0}"; both are copied as ordinary text.
        if (pattern[at] == '{' && at + 2 < pattern.size() && pattern[at + 2] == '}' && pattern[at + 1] >= '1' &&
            pattern[at + 1] <= '9') {
            // C++ guarantees that the digits have consecutive codes, so '1' gives 0 and '9' gives
            // 8. The range test above keeps the difference from being negative before the cast to
            // an unsigned type. One digit limits a text to nine values; the highest number used in
            // either table is {7}, in exercisesSettings.
            const auto index = static_cast<std::size_t>(pattern[at + 1] - '1');
            // A place for which no value was passed stays visible: with two values, "{3}" fails
            // this test and is copied byte by byte below, instead of being read from beyond the
            // end of the list. A forgotten argument thus shows up in the finished text as its
            // number in braces.
            if (index < values.size()) {
                // An initializer_list has no subscript operator, so the value is reached from
                // begin(), which the test above keeps within the list. The value goes in
                // unchanged, with no quoting or escaping; a caller whose output format needs that
                // has to see to it.
                out += *(values.begin() + index);
                // Two and not three, because the loop's own ++at makes the third step. In "a{1}b"
                // the brace is at 1, this sets at to 3, the closing brace, and the loop goes on at
                // 4 with the 'b'. A 3 here would swallow the character after each filled place,
                // such as the full stop of "{1}.".
                at += 2;
                // Needed to pass over the copy at the end of the loop: at now stands on the
                // closing brace, which would otherwise be appended after the value, as in
                // "Exercise 3}".
                continue;
            }
        }
        // Reached by ordinary bytes and by a brace that starts no place or one without a value.
        // Only this one byte is copied and the scan resumes right behind it, so in "{{1}" the
        // first brace is kept and the "{1}" after it is still filled. A pattern has no escape for
        // a brace: to show "{1}" literally where a first value is passed, the text has to come in
        // as a value, which is not scanned.
        out += pattern[at];
    }
    return out;
}
