/*
 * Holds the wording of the worked solution, of answer checking and of exercise sheets in Turkish
 * and English, and joins names into a readable list. Each language is one constant table with the
 * same fields, and TextbookTextsFor hands out a reference to one of them. Callers fill the
 * numbered placeholders with values they have already formatted, so a sentence can order its parts
 * as its language needs. JoinedList takes its separators and its word for an empty list from the
 * same table, so a list always matches the sentence around it.
 */
#include "TextbookTexts.h"

namespace {

// The placeholder numbers belong to the arguments and not to their place in the sentence, so both
// tables must give a number the same meaning. In checkOutOfRange {1} is the character position and
// {2} the quoted text; Turkish writes {1} first, English {2}. A number may occur twice, as {3}
// does in balancingDummyRows. The code tr also makes the worked solution write decimal commas.
// Designated initializers must follow the order in which the struct declares its fields, and a
// field left out compiles without an error, so a new field has to be added to both tables by hand.
constexpr TextbookTexts Turkish{
    .languageCode = "tr",
    .title = "Atama problemi: Macar yöntemiyle adım adım çözüm",
    .jobLabel = "İş {1}",
    .machineLabel = "Makina {1}",
    .dummyJobLabel = "Kukla iş {1}",
    .dummyMachineLabel = "Kukla makina {1}",
    .shortJobLabel = "{1}",
    .shortDummyJobLabel = "K{1}",
    .shortCorner = "makina \\ iş",
    .cellName = "({1}, {2})",
    .listSeparator = ", ",
    .lastSeparator = " ve ",
    .blocked = "M",
    .tickMark = "✓",
    .noneShort = "yok",

    .problemHeading = "Problem",
    .problemShape = "{1} makina (satırlar) ve {2} iş (sütunlar). Her makinaya en çok bir iş, her işe en çok bir "
                    "makina verilecek.",
    .goalMinimum = "Amaç: toplam maliyeti en küçük yapmak (Minimum).",
    .goalMaximum = "Amaç: toplamı en büyük yapmak (Maximum).",
    .blockedNote = "M yazılı hücre yasak bir eşleşmedir: o makina o işi yapamaz. Bu hücre hiçbir adımda değişmez "
                   "ve hiçbir zaman atanmaz.",
    .pairConvention = "Atamalar iş-makina sırasıyla yazılır: 1-2, iş 1 makina 2 demektir.",

    .balancingHeading = "Dengeleme",
    .balancingDummyRows = "İş sayısı ({1}) makina sayısından ({2}) fazla; yöntem kare bir matris ister. Bütün "
                          "hücreleri 0 olan {3} kukla makina (satır) eklenir. Kukla makina gerçekte yoktur: ona "
                          "düşen iş hiçbir makinaya verilmez, yani {3} iş makinasız kalır.",
    .balancingDummyColumns = "Makina sayısı ({1}) iş sayısından ({2}) fazla; yöntem kare bir matris ister. Bütün "
                             "hücreleri 0 olan {3} kukla iş (sütun) eklenir. Kukla iş gerçekte yoktur: ona düşen "
                             "makinaya iş verilmez, yani {3} makina işsiz kalır.",

    .infeasibleHeading = "Çözüm yok",
    .infeasibleText = "Yasak hücrelerin hiçbirini kullanmayan bir atama yoktur; yöntem burada durur.",
    .infeasibleWhy = "{1} satırlarının ({2} satır) yasak olmayan hücreleri yalnız {3} sütunda: {4}. {2} satıra "
                     "{3} sütun yetmez, bu satırların her birine ayrı bir sütun verilemez.",
    .infeasibleFix = "Bu satırlardan birinde bir yasak hücreyi açmak ya da satırlardan birini çıkarmak problemi "
                     "çözülebilir kılabilir.",

    .conversionHeading = "Maximum'dan Minimum'a",
    .conversionText = "En büyük değer L = {1}. Her değer L − değer ile değiştirilir; kukla hücreler 0, yasak "
                      "hücreler yasak kalır. Bu matriste toplamı en küçük olan atama, asıl matriste toplamı en "
                      "büyük olan atamadır.",
    .rowStepHeading = "Satır işlemi",
    .rowStepText = "Her satırın yasak olmayan en küçük değeri (sağdaki sütun) o satırın her hücresinden çıkarılır.",
    .columnStepHeading = "Sütun işlemi",
    .columnStepText = "Her sütunun yasak olmayan en küçük değeri (alttaki satır) o sütunun her hücresinden "
                      "çıkarılır.",
    .smallestMargin = "en küçük",

    .roundHeading = "Tur {1}",
    .zerosHeading = "Bağımsız sıfırlar",
    .boxingRule = "Tek serbest sıfırı olan satırların sıfırı kutulanır, sütunundaki öbür serbest sıfırlar çizilir; "
                  "sonra tek serbest sıfırı olan sütunların sıfırı kutulanır, satırındaki öbür serbest sıfırlar "
                  "çizilir. Hiçbiri yoksa eşitlik kuralı: en az serbest sıfırı olan ilk satırın en soldaki serbest "
                  "sıfırı kutulanır, satırındaki ve sütunundaki öbür serbest sıfırlar çizilir. Serbest sıfır "
                  "kalmayana dek sürer.",
    .decisionSingleInRow = "{1}: satırının tek serbest sıfırı, kutulandı.",
    .decisionSingleInColumn = "{1}: sütununun tek serbest sıfırı, kutulandı.",
    .decisionTie = "{1}: eşitlik kuralıyla kutulandı.",
    .decisionCrossed = " Çizilen: {1}.",
    .improvementIntro = "Kutulu sıfırlar bir yolla artırılabilir: kutulu sıfırı olmayan bir satırdan başlayıp "
                        "sıfırlar üzerinden, kutusuz ve kutulu sıfır sırayla, kutulu sıfırı olmayan bir sütunda biter.",
    .improvement = "Yol: {1}. Kutu alan sıfırlar: {2}; kutusunu kaybeden sıfırlar: {3}.",
    .afterImprovements = "Yoldan sonra kutulu sıfırlar:",
    .optimalityTest = "Kutulu sıfır sayısı k = {1}, n = {2}.",
    .optimal = "k = n: her satırda ve her sütunda bir kutulu sıfır var, optimal atama bulundu.",
    .notOptimal = "k < n: henüz optimal değil. Bütün sıfırlar k çizgiyle örtülür; çizgiler işaretlemeyle bulunur.",

    .coverHeading = "İşaretleme ve çizgiler",
    .coverRule = "Kutulu sıfırı olmayan satırlar işaretlenir (✓); işaretli bir satırda sıfırı olan sütunlar "
                 "işaretlenir; işaretli bir sütunda kutulu sıfırı olan satırlar işaretlenir; yeni işaret çıkmayana "
                 "dek sürer. Çizgiler işaretsiz satırlardan ve işaretli sütunlardan geçer.",
    .tickNoBoxedZero = "{1} işaretlendi: kutulu sıfırı yok.",
    .tickZeroInTickedRow = "{1} işaretlendi: işaretli {2} satırında sıfırı var.",
    .tickBoxedZeroInTickedColumn = "{1} işaretlendi: kutulu sıfırı işaretli {2} sütununda.",
    .lineRows = "Çizili satırlar (işaretsiz): {1}.",
    .lineColumns = "Çizili sütunlar (işaretli): {1}.",
    .lineCount = "{1} çizgi, n = {2}: çizgi sayısı n'den az.",
    .theta = "θ = {1}: örtülmemiş hücrelerin en küçüğü, {2} hücresinde.",
    .adjustHeading = "Düzeltme",
    .adjustText = "θ = {1} örtülmemiş her hücreden çıkarılır (↓), iki çizginin kesiştiği her hücreye eklenir (↑); "
                  "tek çizgili hücreler ve yasak hücreler değişmez.",

    .resultHeading = "Optimal atama",
    .resultMachine = "Makina",
    .resultJob = "İş",
    .resultCost = "Maliyet",
    .noJob = "iş yok",
    .jobsWithoutMachine = "Makinasız kalan işler: {1}.",
    .resultTotal = "Toplam (asıl değerlerle): {1} = {2}",
    .resultMinimum = "Bu, yasak hücre kullanmayan atamaların en küçük toplamıdır.",
    .resultMaximum = "Bu, yasak hücre kullanmayan atamaların en büyük toplamıdır.",
    .roundsNone = "Düzeltme gerekmedi: sütun işleminden sonraki matris optimaldir.",
    .roundsOne = "1 düzeltme turundan sonra optimal.",
    .roundsMany = "{1} düzeltme turundan sonra optimal.",

    .optimaHeading = "Bütün optimal atamalar",
    .optimaWhy = "Son matris, maliyetlerden her satır ve her sütun için sabit bir değer çıkarılarak elde edildi ve "
                 "hiçbir değeri negatif değil. Bu yüzden optimal atamalar tam olarak son matrisin sıfırları "
                 "üzerinde kurulabilen tam atamalardır.",
    .optimaDummies = "Yalnız kukla eşleşmelerinde ayrılan atamalar aynı atamadır ve bir kez sayılır.",
    .optimaOne = "Optimal atama tektir.",
    .optimaMany = "{1} optimal atama var; yöntemin bulduğu ★ ile işaretli.",
    .optimaMore = "… ve {1} tane daha.",
    .optimaAssignment = "Atama (iş-makina)",
    .optimaTotal = "Toplam",
    .runsOwn = "★",

    .legendHeading = "İşaretler",
    .legendBoxed = "kutulu sıfır: atanan sıfır",
    .legendStruck = "çizili sıfır: satırında ya da sütununda kutulu bir sıfır olduğu için atanmayan sıfır",
    .legendCovered = "gölgeli satır ya da sütun (metinde etiketin yanında ▒): bir çizgiyle örtülü; iki çizginin "
                     "kesiştiği hücre daha koyu",
    .legendTick = "işaretli satır ya da sütun (kenardaki ✓)",
    .legendLost = "düzeltmede θ kadar azalan hücre",
    .legendGained = "düzeltmede θ kadar artan hücre",
    .legendBlocked = "yasak eşleşme: hiçbir zaman atanmaz",
    .legendDummy = "kukla satır ya da sütunun hücresi (etiketinde \"kukla\", geniş matriste K): maliyeti 0, "
                   "gerçekte eşleşme yok",
    .legendMargins = "sağdaki sütun her satırdan, alttaki satır her sütundan çıkarılan değeri gösterir",

    .checkOutOfRange = "{1}. karakterde \"{2}\": bu problemde işler ve makinalar 1 ile {3} arasında numaralıdır.",
    .checkInvalidTotal = "{1}. karakterdeki toplam \"{2}\" bir sayı değil (ondalık ayırıcı nokta ya da iki rakam "
                         "arasında virgül, ondan sonra en çok 4 basamak).",
    .checkForm = "Cevap İŞ-MAKİNA çiftleridir (iş sütunun, makina satırın numarası), boşluk, virgül ya da noktalı "
                 "virgülle ayrılır; isterseniz sonunda '= TOPLAM' yazılır. Toplamın ondalık ayırıcısı nokta ya da "
                 "iki rakam arasında virgüldür: 1-2 2-1 3-3 = 21,5",
    .checkDummyJobs = "Kukla işlerin numaraları: {1}. Kukla bir işle kurulan çift yazılabilir ya da yazılmayabilir; "
                      "yazılmayan makina işsiz kalır.",
    .checkDummyMachines = "Kukla makinaların numaraları: {1}. Kukla bir makinayla kurulan çift yazılabilir ya da "
                          "yazılmayabilir; yazılmayan iş makinasız kalır.",
    .checkNotValid = "Bu, yasak hücre kullanmayan tam bir atama değil:",
    .checkMissingJob = "{1} bir makinaya verilmemiş",
    .checkIdleMachine = "{1} bir iş almamış",
    .checkRepeatedJob = "{1} birden çok kez verilmiş",
    .checkRepeatedMachine = "{1} birden çok işe verilmiş",
    .checkBlockedPair = "{1} ({2}, {3}): yasak eşleşme, bu makina bu işi yapamaz",
    .checkFullSquare = "Tam bir atama: her iş bir makinaya, her makina bir işe verilmiş; yasak eşleşme yok.",
    .checkFullIdle = "Tam bir atama: her iş ayrı bir makinaya verilmiş; yasak eşleşme yok. İşsiz kalan makinalar: {1}.",
    .checkFullJobsLeft = "Tam bir atama: her makinaya ayrı bir iş verilmiş; yasak eşleşme yok. Makinasız kalan işler: "
                         "{1}.",
    .checkOptimalOther = "Yöntemin bulduğundan farklı, ama o kadar iyi: en iyi toplamı {1} atama verir.",
    .checkInfeasible = "Sonuç: problemin çözümü yok, bu yüzden cevap denetlenemedi.",
    .exercisesTitle = "Atama problemi: alıştırmalar (Macar yöntemi)",
    .exercisesIntro = "Her problemde işler makinalara, her makinaya en çok bir iş ve her işe en çok bir makina düşecek "
                      "biçimde verilecek. Makina ve iş sayısı eşit değilse problem önce kukla satır ya da sütunlarla "
                      "dengelenir; çalışma alanındaki kare tablolar dengelenmiş matrisin boyundadır.",
    .exercisesSettings = "Makina (satır): {1}; iş (sütun): {2}; değerler {3} ile {4} arası; {5}; tohum {6}.",
    .exercisesBlocked = "Her problemde {1} yasak hücre var.",
    .exercisesWorkingSpace = "Çalışma alanı: gerekirse dengelenmiş ve Minimum'a çevrilmiş matris için, satır ve sütun "
                             "işlemlerinden ve her düzeltmeden sonraki matris için. Yasak hücreler hiçbir adımda "
                             "değişmez, M olarak verilmiştir.",
    .keySettings = "Makina (satır): {1}; iş (sütun): {2}; yasak hücre: {3}; değerler {4} ile {5} arası; düzeltme "
                   "turu: {6}; {7}{8}; tohum {9}.",
    .keyOptimaIntro = "Birden çok optimal ataması olan alıştırmaların optimal atamaları (iş-makina); tek olanın ataması "
                      "yukarıdaki tablodadır.",
    .keyOptimaOf = "{1}: {2} optimal atama.",
};

// Some fields depend on others. The marks M, ✓ and ★ and the D of a short dummy label are repeated
// inside notes and legends, so changing one means changing those sentences too. decisionCrossed
// starts with a space because it follows another sentence, and resultTotal has no full stop
// because the caller adds one. Neighbouring literals are joined with nothing between them, so each
// piece ends with its own space. With 3 machines and 5 jobs, balancingDummyRows receives 5, 3, 2
// and says that there are more jobs (5) than machines (3) and that 2 dummy machines are added.
constexpr TextbookTexts English{
    .languageCode = "en",
    .title = "The assignment problem: the Hungarian method step by step",
    .jobLabel = "Job {1}",
    .machineLabel = "Machine {1}",
    .dummyJobLabel = "Dummy job {1}",
    .dummyMachineLabel = "Dummy machine {1}",
    .shortJobLabel = "{1}",
    .shortDummyJobLabel = "D{1}",
    .shortCorner = "machine \\ job",
    .cellName = "({1}, {2})",
    .listSeparator = ", ",
    .lastSeparator = " and ",
    .blocked = "M",
    .tickMark = "✓",
    .noneShort = "none",

    .problemHeading = "Problem",
    .problemShape = "{1} machines (rows) and {2} jobs (columns). Each machine gets at most one job, each job at "
                    "most one machine.",
    .goalMinimum = "Goal: the smallest total cost (Minimum).",
    .goalMaximum = "Goal: the largest total (Maximum).",
    .blockedNote = "A cell written M is a forbidden pairing: that machine cannot do that job. It never changes in "
                   "any step and is never assigned.",
    .pairConvention = "Assignments are written job-machine: 1-2 means job 1 on machine 2.",

    .balancingHeading = "Balancing",
    .balancingDummyRows = "There are more jobs ({1}) than machines ({2}); the method needs a square matrix. {3} "
                          "dummy machines (rows) with every cell 0 are added. A dummy machine does not exist: the "
                          "job it gets goes to no machine, so {3} jobs stay without a machine.",
    .balancingDummyColumns = "There are more machines ({1}) than jobs ({2}); the method needs a square matrix. {3} "
                             "dummy jobs (columns) with every cell 0 are added. A dummy job does not exist: the "
                             "machine it gets does no job, so {3} machines stay without a job.",

    .infeasibleHeading = "No solution",
    .infeasibleText = "No assignment avoids every forbidden cell; the method stops here.",
    .infeasibleWhy = "The allowed cells of the rows {1} ({2} rows) lie in only {3} columns: {4}. {3} columns are "
                     "too few for {2} rows, so these rows cannot each have a column of their own.",
    .infeasibleFix = "Allowing one of the forbidden cells in these rows, or leaving out one of the rows, can make "
                     "the problem solvable.",

    .conversionHeading = "From Maximum to Minimum",
    .conversionText = "The largest value is L = {1}. Every value is replaced by L − value; dummy cells stay 0, "
                      "forbidden cells stay forbidden. The assignment with the smallest total of this matrix has "
                      "the largest total of the original one.",
    .rowStepHeading = "Row step",
    .rowStepText = "The smallest allowed value of each row (the column at the right) is taken from every cell of "
                   "the row.",
    .columnStepHeading = "Column step",
    .columnStepText = "The smallest allowed value of each column (the row below) is taken from every cell of the "
                      "column.",
    .smallestMargin = "smallest",

    .roundHeading = "Round {1}",
    .zerosHeading = "Independent zeros",
    .boxingRule = "The zero of each row with a single free zero is boxed and the other free zeros of its column "
                  "are crossed out; then the zero of each column with a single free zero is boxed and the other "
                  "free zeros of its row are crossed out. When there is neither, the tie rule: the leftmost free "
                  "zero of the first row with the fewest free zeros is boxed, and the other free zeros of its row "
                  "and its column are crossed out. This goes on until no zero is free.",
    .decisionSingleInRow = "{1}: the only free zero of its row, boxed.",
    .decisionSingleInColumn = "{1}: the only free zero of its column, boxed.",
    .decisionTie = "{1}: boxed by the tie rule.",
    .decisionCrossed = " Crossed out: {1}.",
    .improvementIntro = "The boxed zeros can be increased along a path: it starts in a row without a boxed zero, "
                        "runs over zeros, unboxed and boxed in turn, and ends in a column without a boxed zero.",
    .improvement = "Path: {1}. Zeros that gain the box: {2}; zeros that lose it: {3}.",
    .afterImprovements = "The boxed zeros after the path:",
    .optimalityTest = "Boxed zeros k = {1}, n = {2}.",
    .optimal = "k = n: every row and every column has a boxed zero, an optimal assignment is found.",
    .notOptimal = "k < n: not optimal yet. All zeros can be covered by k lines, found by ticking.",

    .coverHeading = "Ticking and lines",
    .coverRule = "Rows without a boxed zero are ticked (✓); columns with a zero in a ticked row are ticked; rows "
                 "with a boxed zero in a ticked column are ticked; until no new tick comes. The lines go through "
                 "the unticked rows and the ticked columns.",
    .tickNoBoxedZero = "{1} ticked: it has no boxed zero.",
    .tickZeroInTickedRow = "{1} ticked: it has a zero in the ticked row {2}.",
    .tickBoxedZeroInTickedColumn = "{1} ticked: its boxed zero is in the ticked column {2}.",
    .lineRows = "Lines through the rows (unticked): {1}.",
    .lineColumns = "Lines through the columns (ticked): {1}.",
    .lineCount = "{1} lines, n = {2}: fewer lines than n.",
    .theta = "θ = {1}: the smallest uncovered value, in cell {2}.",
    .adjustHeading = "Adjustment",
    .adjustText = "θ = {1} is taken from every uncovered cell (↓) and added to every cell where two lines cross "
                  "(↑); cells under one line and forbidden cells stay as they are.",

    .resultHeading = "Optimal assignment",
    .resultMachine = "Machine",
    .resultJob = "Job",
    .resultCost = "Cost",
    .noJob = "no job",
    .jobsWithoutMachine = "Jobs without a machine: {1}.",
    .resultTotal = "Total (on the original values): {1} = {2}",
    .resultMinimum = "This is the smallest total of the assignments that avoid the forbidden cells.",
    .resultMaximum = "This is the largest total of the assignments that avoid the forbidden cells.",
    .roundsNone = "No adjustment was needed: the matrix after the column step is optimal.",
    .roundsOne = "Optimal after 1 adjustment round.",
    .roundsMany = "Optimal after {1} adjustment rounds.",

    .optimaHeading = "Every optimal assignment",
    .optimaWhy = "The last matrix is the costs less a constant for each row and each column, and none of its values "
                 "is negative. So the optimal assignments are exactly the full assignments that can be made on the "
                 "zeros of the last matrix.",
    .optimaDummies = "Assignments that differ only in their dummy pairs are the same assignment and count once.",
    .optimaOne = "The optimal assignment is unique.",
    .optimaMany = "There are {1} optimal assignments; the method's own is marked ★.",
    .optimaMore = "… and {1} more.",
    .optimaAssignment = "Assignment (job-machine)",
    .optimaTotal = "Total",
    .runsOwn = "★",

    .legendHeading = "Marks",
    .legendBoxed = "boxed zero: an assigned zero",
    .legendStruck = "crossed-out zero: not assigned, its row or column has a boxed zero",
    .legendCovered = "shaded row or column (▒ beside the label in plain text): covered by a line; a cell where two "
                     "lines cross is darker",
    .legendTick = "ticked row or column (✓ in the margin)",
    .legendLost = "a cell that lost θ in the adjustment",
    .legendGained = "a cell that gained θ in the adjustment",
    .legendBlocked = "forbidden pairing: never assigned",
    .legendDummy = "a cell of a dummy row or column (\"dummy\" in its label, D in a wide matrix): cost 0, no real "
                   "pairing",
    .legendMargins = "the column at the right shows the value taken from each row, the row below the value taken "
                     "from each column",

    .checkOutOfRange = "\"{2}\" at character {1}: in this problem jobs and machines are numbered 1 to {3}.",
    .checkInvalidTotal = "the total \"{2}\" at character {1} is not a number (a decimal point, or a comma between two "
                         "digits, and at most 4 places after it).",
    .checkForm = "An answer is JOB-MACHINE pairs (the job's column, the machine's row) separated by blanks, commas or "
                 "semicolons, optionally followed by '= TOTAL'. The total's decimal separator is a point, or a comma "
                 "between two digits: 1-2 2-1 3-3 = 21,5",
    .checkDummyJobs = "The dummy jobs are numbered {1}. A pair with a dummy job may be written or left out; a machine "
                      "left out stays without a job.",
    .checkDummyMachines = "The dummy machines are numbered {1}. A pair with a dummy machine may be written or left out; "
                          "a job left out stays without a machine.",
    .checkNotValid = "This is not a full assignment that avoids the forbidden cells:",
    .checkMissingJob = "{1} has no machine",
    .checkIdleMachine = "{1} has no job",
    .checkRepeatedJob = "{1} is given more than once",
    .checkRepeatedMachine = "{1} is given more than one job",
    .checkBlockedPair = "{1} ({2}, {3}): a forbidden pairing, this machine cannot do this job",
    .checkFullSquare = "A full assignment: every job has a machine and every machine a job; no forbidden pairing.",
    .checkFullIdle = "A full assignment: every job has a machine of its own; no forbidden pairing. Machines without a "
                     "job: {1}.",
    .checkFullJobsLeft = "A full assignment: every machine has a job of its own; no forbidden pairing. Jobs without a "
                         "machine: {1}.",
    .checkOptimalOther = "It differs from the method's, but is just as good: {1} assignments give the best total.",
    .checkInfeasible = "Verdict: the problem has no solution, so the answer cannot be checked.",
    .exercisesTitle = "The assignment problem: exercises (Hungarian method)",
    .exercisesIntro = "In every problem the jobs are to be given to the machines, at most one job to each machine and "
                      "at most one machine to each job. Where there are not as many machines as jobs, the problem is "
                      "first balanced with dummy rows or columns; the square grids of the working space have the "
                      "size of the balanced matrix.",
    .exercisesSettings = "Machines (rows): {1}; jobs (columns): {2}; values from {3} to {4}; {5}; seed {6}.",
    .exercisesBlocked = "Forbidden cells in every problem: {1}.",
    .exercisesWorkingSpace = "Working space: for the balanced matrix and the one converted to Minimum where needed, for "
                             "the matrix after the row step, after the column step and after each adjustment. "
                             "Forbidden cells never change; they are given as M.",
    .keySettings = "Machines (rows): {1}; jobs (columns): {2}; forbidden cells: {3}; values from {4} to {5}; "
                   "adjustment rounds: {6}; {7}{8}; seed {9}.",
    .keyOptimaIntro = "The optimal assignments (job-machine) of the exercises that have several; the one of an exercise "
                      "with a unique optimum is in the table above.",
    .keyOptimaOf = "{1}: {2} optimal assignments.",
};

} // namespace

// Returns a reference to a constant that lives as long as the program, so callers may keep it
// without copying; the worked solution's Names object stores it this way. Nothing is built or
// loaded by the call.
const TextbookTexts& TextbookTextsFor(SheetLanguage language)
{
    // Turkish is the fallback for each value other than English. A language added to the
    // enumeration would be shown in Turkish until it gets its own table and a branch here.
    return language == SheetLanguage::English ? English : Turkish;
}

// Joins names the way a sentence lists them, with a different separator before the last one. Three
// names in English give Job 1, Job 2 and Job 3, and in Turkish İş 1, İş 2 ve İş 3. The order is
// the caller's, and duplicates are kept. The items are copied in as they are, so they must already
// be in the language of the table.
std::string JoinedList(const std::vector<std::string>& items, const TextbookTexts& texts)
{
    // Must come before the first item is read, since front() on an empty vector is undefined. The
    // word for none also keeps the sentence whole: with no line through a row, lineRows reads in
    // English: Lines through the rows (unticked): none.
    if (items.empty()) return std::string(texts.noneShort);
    // Starting with the first item means that each later one brings its separator along, and
    // nothing has to be trimmed at the end. A single item is returned unchanged, because the loop
    // does not run.
    std::string out = items.front();
    for (std::size_t i = 1; i < items.size(); ++i) {
        // Compares i + 1 with the size, so the last separator goes before the final item. With
        // three items, i = 1 gives 2 against 3 and takes the comma, and i = 2 gives 3 against 3
        // and takes the word for and. With two items, i = 1 is already the last, so no comma
        // appears. Both separators contain their own spaces, and none is added here.
        out += i + 1 == items.size() ? texts.lastSeparator : texts.listSeparator;
        out += items[i];
    }
    return out;
}
