#!/usr/bin/env python3
"""Writes 07-organization.tsv: invented registered organisations, the same every run.

Every city of the list gets one organisation of every kind; a descriptor word picked by position
keeps the names apart from real ones. 中山大学 (51027501) is added because the organisation
dialog's search hint names it. Run from this folder: ./make-organizations.py > 07-organization.tsv
"""

CITIES = [  # name, province, pinyin, postal prefix, telephone area code
    ("北京", "北京", "beijing", "100", "010"), ("上海", "上海", "shanghai", "200", "021"),
    ("天津", "天津", "tianjin", "300", "022"), ("重庆", "重庆", "chongqing", "400", "023"),
    ("广州", "广东", "guangzhou", "510", "020"), ("深圳", "广东", "shenzhen", "518", "0755"),
    ("中山", "广东", "zhongshan", "528", "0760"), ("武汉", "湖北", "wuhan", "430", "027"),
    ("成都", "四川", "chengdu", "610", "028"), ("西安", "陕西", "xian", "710", "029"),
    ("南京", "江苏", "nanjing", "210", "025"), ("杭州", "浙江", "hangzhou", "310", "0571"),
    ("长沙", "湖南", "changsha", "410", "0731"), ("哈尔滨", "黑龙江", "harbin", "150", "0451"),
    ("沈阳", "辽宁", "shenyang", "110", "024"), ("大连", "辽宁", "dalian", "116", "0411"),
    ("济南", "山东", "jinan", "250", "0531"), ("青岛", "山东", "qingdao", "266", "0532"),
    ("合肥", "安徽", "hefei", "230", "0551"), ("福州", "福建", "fuzhou", "350", "0591"),
    ("厦门", "福建", "xiamen", "361", "0592"), ("昆明", "云南", "kunming", "650", "0871"),
    ("兰州", "甘肃", "lanzhou", "730", "0931"), ("长春", "吉林", "changchun", "130", "0431"),
    ("郑州", "河南", "zhengzhou", "450", "0371"), ("南昌", "江西", "nanchang", "330", "0791"),
    ("太原", "山西", "taiyuan", "030", "0351"), ("贵阳", "贵州", "guiyang", "550", "0851"),
    ("南宁", "广西", "nanning", "530", "0771"), ("海口", "海南", "haikou", "570", "0898"),
    ("乌鲁木齐", "新疆", "urumqi", "830", "0991"), ("呼和浩特", "内蒙古", "hohhot", "010", "0471"),
    ("银川", "宁夏", "yinchuan", "750", "0951"), ("西宁", "青海", "xining", "810", "0971"),
    ("拉萨", "西藏", "lhasa", "850", "0891"), ("石家庄", "河北", "shijiazhuang", "050", "0311"),
]

KINDS = [  # name, nature code (table 8), affiliation code (table 9), short English name, domain
    ("理工大学", "1", "0101", "tech", "edu.cn"), ("师范学院", "1", "0201", "normal", "edu.cn"),
    ("医学院", "1", "0201", "med", "edu.cn"), ("农林大学", "1", "0106", "agri", "edu.cn"),
    ("材料研究所", "2", "0102", "mat", "ac.cn"), ("生物技术研究所", "2", "0102", "bio", "ac.cn"),
    ("海洋研究所", "2", "0112", "ocean", "ac.cn"), ("地质调查研究院", "2", "0107", "geo", "org.cn"),
    ("第一人民医院", "3", "0202", "hosp", "org.cn"), ("中心医院", "3", "0203", "ch", "org.cn"),
    ("电子技术有限公司", "4", "0301", "elec", "com.cn"), ("化工研究院", "2", "0104", "chem", "org.cn"),
]

DESCRIPTORS = [("启明", "qiming"), ("华光", "huaguang"), ("远航", "yuanhang"), ("新源", "xinyuan"),
               ("博远", "boyuan"), ("东方", "dongfang"), ("明德", "mingde"), ("致远", "zhiyuan"),
               ("恒信", "hengxin"), ("青云", "qingyun"), ("星河", "xinghe"), ("崇实", "chongshi")]

STREETS = ["学府路", "科技路", "东风大道", "人民路", "建设大道", "南湖路", "创新大道", "青年路"]
SURNAMES = "王李张刘陈杨黄赵周吴徐孙马朱胡郭何林"
GIVEN = ["明", "华", "建国", "丽", "志强", "海燕", "伟", "静", "涛", "芳", "晓东", "红"]

PROVINCE_CODES = {}
with open("06-province.tsv", encoding="utf-8") as provinces:
    for line in provinces:
        if line.strip() and not line.startswith("#"):
            code, name = line.rstrip("\n").split("\t")
            PROVINCE_CODES[name] = code

WIDTHS = [8, 60, 1, 6, 50, 6, 10, 46, 6, 38, 20, 42]


def telephone(area, n):
    digits = 8 if len(area) == 3 else 7
    return f"{area}-{6 * 10 ** (digits - 1) + (n * 7919) % (3 * 10 ** (digits - 1))}"


def organisations():
    serial = {}
    for c, (city, province, pinyin, postal, area) in enumerate(CITIES):
        for k, (kind, nature, affiliation, short, domain) in enumerate(KINDS):
            n = c * len(KINDS) + k
            word, word_pinyin = DESCRIPTORS[(c * 5 + k * 7) % len(DESCRIPTORS)]
            prefix = PROVINCE_CODES[province]
            serial[prefix] = serial.get(prefix, 0) + 1
            host = f"{word_pinyin}{short}-{pinyin}.{domain}"
            yield [
                f"5{prefix}0{serial[prefix]:04d}",
                f"{city}{word}{kind}",
                nature,
                province,
                f"{city}市{STREETS[n % len(STREETS)]}{(n * 37) % 900 + 1}号",
                f"{postal}{(n * 13) % 1000:03d}",
                affiliation,
                f"www.{host}",
                SURNAMES[n % len(SURNAMES)] + GIVEN[(n * 5) % len(GIVEN)],
                telephone(area, n * 2),
                telephone(area, n * 2 + 1),
                f"office@{host}",
            ]
    yield ["51027501", "中山大学", "1", "广东", "广州市新港西路135号", "510275", "0101",
           "www.sysu.edu.cn", "陈立", "020-84110000", "020-84110001", "office@sysu.edu.cn"]


def main():
    rows = sorted(organisations(), key=lambda row: row[0])
    print("# Registered organisations, written by make-organizations.py: code (8)\tname (60)\t"
          "nature code (1, table 8)\tprovince (6)\taddress (50)\tpostal code (6)\t"
          "affiliation code (10, table 9)\tweb address (46)\tcontact (6)\ttelephone (38)\tfax (20)\te-mail (42)")
    for row in rows:
        for value, width in zip(row, WIDTHS):
            assert len(value.encode("gbk")) <= width, (value, width)
        print("\t".join(row))


main()
