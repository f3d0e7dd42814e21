# wrong: stock[item] crashes with a KeyError for an item it does not have
# fails: Raises OutOfStockError for an item that is not in the stock
# says: stock.get(item, 0)
class OutOfStockError(Exception):
    pass



def sell(stock, item, amount):
    if stock[item] < amount:
        raise OutOfStockError("not enough " + item)
    stock[item] = stock[item] - amount
    return stock[item]


stock = {"apples": 5, "pears": 2}
print(sell(stock, "apples", 3))
try:
    sell(stock, "pears", 4)
except OutOfStockError as error:
    print("Sorry:", error)
print(stock)
