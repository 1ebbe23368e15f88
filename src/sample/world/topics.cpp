/*
 * Holds a fixed catalogue of tags as a table of rows and turns it into topics with lists. The
 * first call of `topics` runs `groupedRows`, which walks the table once, joins neighbouring rows
 * of one topic and has `split` cut the tags of a row into words. The result is kept, and later
 * calls answer the same object. The order of the rows is therefore data: it decides the order of
 * topics, lists and tags that callers see. `split` keeps no state and works on any text.
 */
#include "sample/world/topics.h"

#include <algorithm>

namespace tessavo::sample {
namespace {

// One list of the catalogue, kept flat so that it can stand in a constant table: the members are
// pointers to literals and a number, while the vectors of `Topic` and `TagList` take memory at run
// time. The rows fill it by position, and the first three members share a type, so two texts in
// the wrong order would compile and show only in the finished lists.
struct Row {
    // Repeated on the rows that belong together, which have to be neighbours. `groupedRows` looks
    // back at the last topic alone, so a "Travel" row placed after the "Animals" rows would open a
    // second topic named Travel instead of joining the first.
    const char* topic;
    // The title of the list, which may equal its topic, as in the first Travel row. Nothing here
    // compares it, so two rows of the same name stay two lists.
    const char* name;
    const char* description;
    // Counted in millions, for the first word of `tags` alone: 2100 in Most Popular stands for 2.1
    // billion posts of "love". The figure belongs to the place and not to the word, so putting
    // another tag in front hands it that number.
    double millionPosts;
    // One string, with spaces between the tags. Neighbouring literals are joined before anything
    // is split, so each line of an entry but the last has to end in a space: without the one after
    // "fun" in Most Popular, the list would get a tag "funinspiration" and lose both words. A
    // doubled space changes nothing, as `split` drops empty pieces.
    const char* tags;
};

// The app picks a category's icon by these topic names.
// clang-format off
constexpr Row kRows[] = {
    {"Smart Lists", "Most Popular", "Tags that go with any post", 2100,
     "love instagood photooftheday beautiful happy picoftheday instadaily smile life instalike friends fun "
     "inspiration lifestyle goodvibes explore instamood bestoftheday moments memories"},
    {"Smart Lists", "Get Discovered", "Reach people who don't follow you yet", 420,
     "reels explorepage viral trending fyp foryou reelitfeelit contentcreator creator newpost discover "
     "behindthescenes tutorial dayinmylife howto storytime minivlog tipsandtricks"},
    {"Smart Lists", "Small Business", "For makers and shop owners", 130,
     "smallbusiness handmade entrepreneur shoplocal shopsmall supportlocal business marketing branding madewithlove "
     "giftideas womeninbusiness startup makersgonnamake onlineshop packingorders newcollection smallbatch"},
    {"Travel", "Travel", "Wherever the road goes", 720,
     "travel travelphotography travelgram wanderlust adventure trip instatravel vacation traveling travelblogger "
     "holiday traveltheworld tourism roadtrip traveladdict solotravel backpacking bucketlist passportready "
     "hiddengems"},
    {"Travel", "Beach", "Sand, salt and sun", 320,
     "beach sea ocean beachlife waves island sand paradise seaside beachday coast islandlife tropical palmtrees "
     "beachvibes surf vitaminsea snorkeling saltlife turquoisewater"},
    {"Travel", "Europe", "Old towns and long weekends", 68,
     "europe italy paris london spain greece portugal barcelona rome amsterdam lisbon prague eurotrip visiteurope "
     "oldtown citybreak mediterranean santorini interrail cobblestones"},
    {"Food & Drink", "Food", "For everything on a plate", 520,
     "food foodie instafood yummy foodphotography delicious foodstagram homemade foodlover dinner foodblogger tasty "
     "lunch cooking breakfast restaurant recipe brunch pasta pizza"},
    {"Food & Drink", "Baking", "Fresh from the oven", 58,
     "baking cake dessert chocolate cookies bakery cupcakes pastry bread homebaking sweettooth sourdough "
     "cakedecorating brownies cheesecake croissant macarons buttercream bakingfromscratch cinnamonrolls"},
    {"Food & Drink", "Vegan", "Plants on the menu", 128,
     "vegan healthyfood plantbased veganfood vegetarian organic glutenfree veganrecipes eatclean salad dairyfree "
     "whatveganseat smoothie mealprep avocado veggies tofu plantpower buddhabowl meatlessmonday"},
    {"Drinks", "Drinks", "Raise a glass", 62,
     "drinks cheers cocktails wine bar beer happyhour craftbeer bartender mixology winelover drinkstagram "
     "winetasting gin aperitivo mocktails spritz lemonade homebar rooftopbar"},
    {"Drinks", "Coffee", "From bean to cup", 170,
     "coffee cafe coffeetime coffeelover coffeeshop espresso latte barista coffeeaddict cappuccino latteart "
     "coffeebreak specialtycoffee butfirstcoffee morningcoffee icedcoffee coldbrew flatwhite pourover coffeeroasters"},
    {"Animals", "Pets", "Friends with paws", 105,
     "pets cute animals petstagram petsofinstagram animallovers adorable adoptdontshop rescue petlovers furbaby paws "
     "cuteanimals petphotography bestfriend fluffy furryfriends petlife cuddles naptime"},
    {"Animals", "Dogs", "Good boys and girls", 370,
     "dog dogsofinstagram dogs puppy dogstagram instadog doglover dogoftheday puppylove doglife doggo puppies "
     "dogs_of_instagram goldenretriever rescuedog dogmom labrador dogwalk dogtraining goodboy"},
    {"Animals", "Cats", "Whiskers and naps", 290,
     "cat catsofinstagram cats catstagram kitten instacat catlover kitty meow catlife catoftheday cats_of_instagram "
     "kittens blackcat caturday tabby rescuecat catnap purr toebeans"},
    {"Nature", "Nature", "The great outdoors", 810,
     "nature naturephotography landscape naturelovers outdoors green forest trees wildlife mothernature lake river "
     "earth waterfall scenery wilderness birds nationalpark getoutside intothewild"},
    {"Nature", "Mountains", "Trails and summits", 135,
     "mountains hiking camping trekking climbing hike alps mountainlife trail summit hikingadventures mountainview "
     "outdoorlife campfire takeahike dolomites alpinelake peakbagging abovetheclouds basecamp"},
    {"Nature", "Flowers", "Gardens and houseplants", 260,
     "flowers garden plants flowerstagram gardening roses bloom floral blossom flowerpower houseplants bouquet "
     "botanical succulents tulips wildflowers urbanjungle peonies plantlover greenthumb"},
    {"Health & Fitness", "Fitness", "Earn the sweat", 540,
     "fitness gym workout motivation fit training health fitnessmotivation fitfam healthylifestyle gymlife exercise "
     "strong personaltrainer cardio fitnessjourney strengthtraining homeworkout legday noexcuses"},
    {"Health & Fitness", "Yoga", "Breathe and stretch", 120,
     "yoga meditation wellness selfcare mindfulness yogalife yogainspiration yogapractice namaste balance "
     "yogateacher pilates yogaeveryday flexibility vinyasa asana stretching yogaflow breathwork morningyoga"},
    {"Health & Fitness", "Running", "One more mile", 98,
     "running run runner instarunners marathon trailrunning runnersofinstagram runningmotivation runhappy "
     "halfmarathon 10k 5k morningrun jogging raceday marathontraining longrun runclub personalbest runstreak"},
    {"Fashion", "Fashion", "What you wore today", 1050,
     "fashion style ootd model outfit fashionblogger fashionista instafashion shopping dress streetstyle "
     "outfitoftheday streetwear vintage shoes accessories lookbook outfitinspo slowfashion thrifted"},
    {"Fashion", "Beauty", "Make-up, hair and skin", 530,
     "beauty makeup hair nails skincare makeupartist hairstyle nailart lashes cosmetics glam lipstick glowingskin "
     "makeuptutorial eyeshadow skincareroutine naturalbeauty curlyhair brows getreadywithme"},
    {"Fashion", "Wedding", "The big day", 250,
     "wedding bride weddingdress weddingphotography weddingday groom weddinginspiration bridal engaged "
     "weddingplanner justmarried bridesmaids weddingdecor bridetobe ido weddingflowers elopement savethedate "
     "firstdance happilyeverafter"},
    {"Art", "Art", "Made by hand and heart", 980,
     "art artist design artwork creative painting artistsoninstagram contemporaryart instaart gallery abstractart "
     "artoftheday fineart modernart watercolor acrylic oilpainting artstudio workinprogress mixedmedia"},
    {"Art", "Drawing", "Pencil, ink and pixels", 300,
     "drawing illustration sketch digitalart draw sketchbook doodle ink illustrator pencil characterdesign comics "
     "conceptart pencildrawing lineart dailysketch charcoal lettering figuredrawing urbansketching"},
    {"Art", "Photography", "For the eye behind the lens", 1020,
     "photography photo photographer photoshoot portrait blackandwhite portraitphotography camera filmphotography "
     "35mm analog macro lightandshadow composition bokeh longexposure visualsoflife moodygrams filmisnotdead "
     "throughthelens"},
    {"City", "City Life", "Streets and skylines", 165,
     "city architecture citylife cityscape skyline downtown building cityview citylights nightlife skyscraper bridge "
     "cityphotography rooftop citywalk nightphotography metro oldcity lookingup bluehour"},
    {"City", "New York", "The city that never sleeps", 140,
     "newyork nyc newyorkcity manhattan brooklyn ny centralpark timessquare bigapple queens soho brooklynbridge "
     "nyclife harlem ilovenewyork westvillage nycphotography eastriver yellowcab newyorkminute"},
    {"Urban", "Street", "Life on the pavement", 125,
     "street streetphotography urban streetart graffiti mural urbanart urbanphotography streetlife urbex wallart "
     "spraypaint concrete neon abandoned alley streetscene urbanexploration stencil concretejungle"},
    {"Sports", "Sports", "For game day", 115,
     "sports sport team athlete gameday basketball tennis swimming golf champion teamwork coach volleyball baseball "
     "competition practice skateboarding stadium victory sportsphotography"},
    {"Sports", "Football", "The beautiful game", 205,
     "football soccer futbol goal matchday footballer soccerlife goalkeeper footballskills striker womensfootball "
     "freekick footballtraining kickoff derby fiveaside grassrootsfootball hattrick awaydays cleansheet"},
    {"Sports", "Cycling", "Life on two wheels", 72,
     "cycling bike bikelife mtb bicycle cyclinglife roadbike ride mountainbike cyclist gravelbike bikeride "
     "bikepacking roadcycling cyclingphotos singletrack biketouring fixedgear coffeeride outsideisfree"},
    {"Entertainment", "Nights In and Out", "Films, shows and good company", 84,
     "entertainment party movies film comedy cinema weekendvibes actor theatre movienight series festival show "
     "popcorn nightout standup premiere boardgames nowwatching backstage"},
    {"Entertainment", "Music", "Turn it up", 500,
     "music dance singer musician livemusic concert guitar newmusic song dj hiphop rock band piano songwriter "
     "producer jazz vinyl acoustic nowplaying"},
    {"Entertainment", "Books", "One more chapter", 88,
     "books bookstagram reading book booklover bookworm poetry writer bookish library author bookshelf "
     "currentlyreading bookreview novel bookclub fiction booknerd amreading readmore"},
    {"Electronics", "Tech", "Gadgets and desks", 46,
     "tech technology gadgets innovation electronics smartphone coding programming computer engineering laptop "
     "developer headphones desksetup robotics drone smarthome unboxing techreview mechanicalkeyboard"},
    {"Electronics", "Gaming", "Press start", 110,
     "gaming gamer videogames games streamer esports gamingcommunity pcgaming gameplay retrogaming gamingsetup "
     "gamerlife indiegame gamedev console controller pixelart speedrun levelup cozygames"},
    {"Weather", "Sky", "Look up", 310,
     "sky sun clouds bluesky sunshine weather skyphotography cloudscape skylovers rainbow moon stars sunnyday "
     "horizon nightsky daylight skyscape cloudy milkyway cloudwatching"},
    {"Weather", "Sunset", "The golden hour", 340,
     "sunset sunrise goldenhour sunsetlovers sunsetphotography evening dusk sundown sunsetsky twilight silhouette "
     "dawn magichour pinksky chasingsunsets afterglow eveningsky lastlight sunsetchaser paintedsky"},
    {"Weather", "Rain", "Grey days, good pictures", 56,
     "rain rainyday storm fog raindrops lightning umbrella mist thunderstorm rainyweather puddle monsoon stormclouds "
     "drizzle afterrain foggymorning rainymood petrichor"},
    {"Seasons", "All Year", "As the year turns", 18,
     "seasons spring autumn fall springtime autumnleaves fallcolors cozy harvest cherryblossom pumpkin "
     "sweaterweather freshair changingseasons seasonal hellospring goldenleaves slowliving"},
    {"Seasons", "Summer", "Long days, warm nights", 590,
     "summer summertime summervibes pool icecream bbq picnic summerdays poolside summernights sunkissed summerfun "
     "heatwave hellosummer endlesssummer watermelon summerbreak flipflops"},
    {"Seasons", "Winter", "Snow and warm drinks", 185,
     "winter snow christmas cold skiing winterwonderland snowboarding ice wintertime snowday frost hotchocolate "
     "fireplace snowfall letitsnow hygge firstsnow winterwalk"},
    {"Daily Tags", "Weekdays", "Monday to Friday", 62,
     "monday friday tbt throwbackthursday mondaymotivation tgif tuesday wednesday thursday flashbackfriday humpday "
     "tacotuesday fridayfeeling newweek wednesdaywisdom tuesdaytips thankfulthursday midweek"},
    {"Daily Tags", "Weekend", "Saturday and Sunday", 175,
     "weekend sunday saturday sundayfunday saturdaynight relax weekendmood sundaymorning sundaybrunch lazysunday "
     "weekendgetaway selfcaresunday longweekend saturdayvibes slowsunday sundayreset"},
    {"Shoutout Community", "Community", "Lift each other up", 64,
     "community shoutout support together collab followfriday feature spotlight communityovercompetition giveback "
     "creatorsupport meetthemaker sharethelove kindness newfriends introduceyourself"},
    {"Other", "Home", "Rooms to live in", 215,
     "home interiordesign homedecor interior decor homesweethome diy furniture livingroom kitchen renovation "
     "homedesign bedroom cozyhome homestyling minimalism shelfie smallspaces beforeandafter apartmentliving"},
    {"Other", "Family", "The people closest to you", 460,
     "family baby kids familytime momlife motherhood parenting dadlife siblings toddler newborn childhood "
     "familyfirst familyfun makingmemories grandparents playtime littleones bedtimestories familyportrait"},
};
// clang-format on

std::vector<Topic> groupedRows() {
    std::vector<Topic> all;
    for (const Row& row : kRows) {
        // A row opens a new topic when there is none yet or when its topic differs from the last
        // one; the check for empty has to come first, since `back` needs an element. One side is a
        // `string_view`, so the characters are compared and not the addresses of the literals. The
        // three Smart Lists rows thus make one topic, the fourth row opens Travel, and Drinks does
        // not join Food & Drink, because whole names count.
        if (all.empty() || all.back().name != row.topic) all.push_back({.name = row.topic});
        // The last topic is now the row's own, be it new or not. The values go into `TagList` by
        // position, so its members have to keep their order; name and description are both views
        // and could trade places unnoticed. These views point into the literals, which last as
        // long as the program, whereas the tags are copied into strings of their own.
        all.back().lists.push_back({row.name, row.description, row.millionPosts, split(row.tags, ' ')});
    }
    // Each topic has at least one list by now, as the pass that opens a topic also adds to it, so
    // a caller may take the first list without a check.
    return all;
}

}  // namespace

// The catalogue does not change once it is built, so callers may keep the reference, or views of
// the names and tags in it, until static objects are destroyed at exit. Threads can read it at the
// same time without a lock.
const std::vector<Topic>& topics() {
    // Built on the first call; the language makes other threads that call meanwhile wait until it
    // is complete. Should the building throw, for want of memory, the next call tries again.
    static const std::vector<Topic> all = groupedRows();
    return all;
}

// Walks the text once and copies each piece, so the result does not depend on `text` staying
// alive. Order and duplicates are kept. For "love instagood", 14 characters long, it finds the
// space at 4, takes 0 to 4, goes on at 5, finds no other and takes 5 to 14. Empty text, or text of
// separators alone, gives an empty vector.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // `find` answers `npos` when no separator is left, and the minimum turns that into the end
        // of the text, so the last piece is taken too. The loop also needs it to finish: `npos` is
        // the largest value of its type, and adding 1 below would wrap it to 0 and start over for
        // ever.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        // Two separators in a row, or one at the very start, make `end` equal to `start`, and
        // nothing is added.
        if (end > start) pieces.emplace_back(text.substr(start, end - start));
        // Steps over the separator. After the last piece this is one past the size, 15 for the 14
        // characters above, which is why the loop asks for less than the size and not for a
        // difference from it.
        start = end + 1;
    }
    return pieces;
}

}  // namespace tessavo::sample
